// The appearance event and the New-Year fireworks in the whole program against the devserver:
// the event's icon once the first recharge is made, the window opened from it, a claim tapped
// and answered, a go-to; the fireworks show announced in scene 2; the fireworks window opened
// from its icon, its count raised and bought, and its tier window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/be_god_cloth/be_god_cloth_view.h"
#include "game/charge_first/charge_first_data.h"
#include "game/bright_firework/bright_firework_ctrl.h"
#include "game/bright_firework/bright_firework_view.h"
#include "core/render_unit.h"
#include "game/common/common_struct.h"
#include "game/common/res_path_anim.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/status.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr const char* kScenario = R"({
  "be_god_cloth": {"task_state": 12, "award_state": 0, "left_s": 600},
  "replies": [{"when": "CSFengShenFashionReq", "match": {"index": 2},
               "send": [{"msg": "SCFengShenFashionInfo",
                         "fields": {"task_state": 12, "award_state": 2, "activity_leftTime": 590}}]}]
})";

class BeGodWorld : public WorldFixture {
 protected:
  static BeGodClothView* Window() { return BeGodClothCtrl::Instance ? BeGodClothCtrl::Instance->GetView() : nullptr; }
  static BeGodClothData& Model() { return *BeGodClothCtrl::Instance->data; }
  static Node* Widget(const char* name) { return Window() ? Window()->GetWidget(name) : nullptr; }
  // The event's HUD icon (its row's res).
  static MainUiIcon* EventIcon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon("370") : nullptr; }
  static std::string RichOf(const char* name) {
    auto* r = dynamic_cast<RichText*>(Widget(name));
    std::string out;
    if (r)
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  // The fireworks' bursts on the UI layer.
  static size_t Bursts() {
    size_t n = 0;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      n += child && child->getLocalZOrder() == COMMON_CONSTS::ZORDER_RECHARGE_UNDER && dynamic_cast<AnimateSprite*>(child.get());
    return n;
  }
  static BrightFireworkView* Fire() { return BrightFireworkCtrl::Instance ? BrightFireworkCtrl::Instance->GetView() : nullptr; }
};

TEST_F(BeGodWorld, TheEventAndTheFireworksPlayedOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "be_god1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  // The bounty panel lies over the bottom right, where the window's claim stands.
  ViewManager::Instance->Close(ViewName::BossBountyView);
  ASSERT_TRUE(RunUntil([] { return Model().getActLeftTime() > 0; }));
  EXPECT_FALSE(Model().BeGodOpen()) << "no first recharge yet";

  // The first recharge opens the event: its icon shows with the group's effect.
  ASSERT_EQ(Control("/dev/charge?account=be_god1&yuan=6"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Model().BeGodOpen(); }))
      << "charge flags " << (ChargeFirstData::Instance ? ChargeFirstData::Instance->GetChargeFlags() : -1) << ", rows "
      << Model().getCurTaskIndex(2).size() << ", left " << Model().getActLeftTime() << ", awards "
      << Model().getAwardState().size();
  ASSERT_TRUE(SendMsg("SCFengShenFashionInfo", {{"task_state", 12}, {"award_state", 0}, {"activity_leftTime", 600}}));
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = EventIcon();
    return icon && ShownOnStage(icon->GetTextureNode()) && icon->IsShowIconEffect();
  }));
  EXPECT_EQ(EventIcon()->IsShowIconEffect()->GetAnimName(), ResPath::GetEffectUiAnimPath(73).name);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BeGodLoginmind), 1);

  // A tap on the icon opens tab 1, and the login reminder goes.
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::BeGodClothView));
  ASSERT_TRUE(RunUntil([] { return Window()->IsOpen() && Window()->GetTabbar() && Widget("btn_begod_get1"); }));
  EXPECT_EQ(Window()->GetCurIndex(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BeGodLoginmind), 0);
  // The countdown follows the seconds the message carried.
  ASSERT_TRUE(RunUntil([] { return !RichOf("rich_be_god_down_time").empty(); }));
  EXPECT_EQ(RichOf("rich_be_god_down_time").substr(0, 1), "9") << RichOf("rich_be_god_down_time");

  // Tab 2, both tasks done: its claim is enabled; the tap sends index 2 and the answer marks it.
  ASSERT_TRUE(RunUntil([] { return Window()->GetTabbar()->GetRemindByIndex(2); }));
  Tap(Window()->GetTabToggle(2));
  ASSERT_TRUE(RunUntil([] { return Window()->GetCurIndex() == 2; }));
  auto* claim = dynamic_cast<Button*>(Widget("btn_begod_get1"));
  ASSERT_TRUE(RunUntil([claim] { return claim->isVisible() && claim->isEnabled(); }));
  Tap(claim);
  ASSERT_TRUE(RunUntil([this] { return !Received("CSFengShenFashionReq").empty(); }));
  EXPECT_EQ(Received("CSFengShenFashionReq").back()["fields"]["index"], 2);
  ASSERT_TRUE(RunUntil([] { return Widget("img_bggod_finished3")->isVisible() && !Widget("btn_begod_get1")->isVisible(); }));
  ASSERT_TRUE(RunUntil([] { return !Window()->GetTabbar()->GetRemindByIndex(2); }));

  // Tab 2's tasks are done, so its go-tos are hidden; tab 4's second go-to closes the window and
  // asks for the VIP window's privileges (logged while that window does not exist).
  EXPECT_FALSE(Widget("btn_begod_goto2")->isVisible());
  Tap(Window()->GetTabToggle(TabIndex::begod_weapon));
  ASSERT_TRUE(RunUntil([] { return Window()->GetCurIndex() == TabIndex::begod_weapon && Widget("btn_begod_goto2")->isVisible(); }));
  Tap(Widget("btn_begod_goto2"));
  ASSERT_TRUE(RunUntil([] { return !Window()->IsOpen(); }));
  EXPECT_TRUE(LogHas("ViewManager:Open view not registered: Vip"));

  // In scene 2 an announcement plays twelve bursts; another a second later plays nothing.
  ASSERT_EQ(Control("/dev/scene?account=be_god1&scene=2"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return Scene::Instance->GetSceneId() == BrightFireworkCtrl::kFireworksScene; }));
  ASSERT_TRUE(SendMsg("SCShowNewYearFire"));
  ASSERT_TRUE(RunUntil([] { return BrightFireworkCtrl::Instance->IsShowEffecting(); }));
  EXPECT_EQ(Bursts(), 12u);
  Advance(1);
  ASSERT_TRUE(SendMsg("SCShowNewYearFire"));
  ASSERT_TRUE(Sync());
  Advance(0.05);
  EXPECT_EQ(Bursts(), 12u) << "one show at a time";

  // View 34 open: the fireworks icon opens the window, which asks for the ranking.
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::BrightFireworkView));
  ASSERT_TRUE(RunUntil([] { return Fire()->IsOpen() && Fire()->GetWidget("btn_add"); }));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSReqCommonNewActivityView34").empty(); }));
  const NewYearFireworkCfg cfg = ReadNewYearFireworkCfg();
  EXPECT_EQ(Received("CSReqCommonNewActivityView34").back()["fields"]["param1"], *cfg.fireworkRankType);
  ASSERT_GE(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD), 3 * cfg.price) << "the recharge's gold pays for three";
  Tap(Fire()->GetWidget("btn_add"));
  Tap(Fire()->GetWidget("btn_add"));
  ASSERT_TRUE(RunUntil([] { return Fire()->GetBuyNum() == 3; }));
  Tap(Fire()->GetWidget("btn_fire"));
  ASSERT_TRUE(RunUntil([this, &cfg] {
    const nlohmann::json r = Received("CSReqCommonNewActivityView34");
    return !r.empty() && r.back()["fields"]["act_type"] == *cfg.buyFireworkType;
  }));
  EXPECT_EQ(Received("CSReqCommonNewActivityView34").back()["fields"],
            (nlohmann::json{{"act_type", *cfg.buyFireworkType}, {"param1", 1}, {"param2", 3}}));
  Tap(Fire()->GetWidget("btn_show_reward"));
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::BrightFireworkRewardView); }));
}

}  // namespace
