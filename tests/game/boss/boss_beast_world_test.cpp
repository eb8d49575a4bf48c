// The treasure, rebirth and divine-beast tabs and the divine-beast windows end to end on the
// devserver: each tab enters its boss scene, the divine-beast follow list comes back from the
// devserver, and the pushed result and announcement open their windows.
#include <gtest/gtest.h>

#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/zhuan_sheng_left_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using BossBeastWorld = WorldFixture;

constexpr const char* kAccount = "boss_beast";

std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

TEST_F(BossBeastWorld, EachTabEntersItsBossAndTheDivineBeastWindowsOpenFromTheServer) {
  ASSERT_TRUE(EnterWorld({.account = kAccount})) << failure();
  ASSERT_TRUE(PassWelcome());
  BossData& d = *BossCtrl::Instance->data;
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  const std::string lottery = std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES));
  // The tabs' opening level and the draws; a scene change brings the role's first level back.
  auto level100 = [&] {
    EXPECT_EQ(Control(std::string("/dev/attr?account=") + kAccount + "&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":100}") +
                      "&other_attrs=" + HttpClient::UrlEncode("{\"" + lottery + "\":30}")),
              "ok 1");
    return RunUntil([] {
      return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 100 &&
             RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES) == 30;
    });
  };
  ASSERT_TRUE(level100());
  // The rebirth counts came after the role's information.
  EXPECT_EQ(d.GetZhuanShengKillCount(), 1);
  EXPECT_EQ(d.GetZhuanShengBuyCount(), 1);
  BossView& view = *BossCtrl::Instance->view;
  // The enter buttons leave the window open; another tab is then chosen in it.
  auto open = [&](int tab) {
    if (!level100()) return false;
    if (view.IsOpen()) view.ChangeToIndex(tab);
    else EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Boss, tab));
    return RunUntil([&] { return view.IsOpen() && view.GetShowIndex() == tab && view.IsTabBuilt(tab); });
  };

  // Treasure: the first boss needs 20 draws; the devserver gives one challenge, the boss up.
  ASSERT_TRUE(open(TabIndex::boss_treasure));
  ASSERT_TRUE(RunUntil([&] { return d.GetTreasureBossChallengeCount(1) == 1; }));
  const XunBaoBossRow first = d.GetTreasureBossList().at(0);
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_treasure", "btn_goto")));
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == first.bossSceneId; }));

  // Rebirth: the first layer needs rebirth 0; its floor's panel lists the floor's bosses.
  ASSERT_TRUE(open(TabIndex::boss_zhuansheng));
  EXPECT_EQ(RichOf(view.TabWidget("layout_boss_zhuansheng", "rich_kill_num_zhuan_sheng")), "今日剩余次数：3");
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_zhuansheng", "btn_zhuan_sheng_goto")));
  const ZhuanShengBossRow layer = d.GetZhuanShengBossList().at(0);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == layer.sceneId; }));
  ZhuanShengLeftView& rebirth_panel = *FubenCtrl::Instance->zhuan_sheng_left_view;
  ASSERT_TRUE(RunUntil([&] { return rebirth_panel.IsOpen() && rebirth_panel.GetBossList() && rebirth_panel.GetBossList()->GetCount() == 4; }));

  // Divine beast: follow the first boss (the devserver's list comes back), enter it; the area's
  // panel asks for its ranking.
  ASSERT_TRUE(open(TabIndex::boss_shenshou));
  ASSERT_TRUE(RunUntil([&] { return view.GetShenShouBossList() && view.GetShenShouBossList()->GetItemAt(1); }));
  BaseRender* boss = view.GetShenShouBossList()->GetItemAt(1);
  const int boss_id = static_cast<int>(boss->GetData().AsInt());
  ASSERT_TRUE(XUI::SimulateClick(boss->node_t_list["img_nor"].get()));
  ASSERT_TRUE(RunUntil([&] { return d.GetShenShouBossIsRemind(boss_id); }));
  const size_t asks = Received("CSShenShouBossReq").size();
  ASSERT_TRUE(XUI::SimulateClick(view.TabWidget("layout_boss_shen_shou", "btn_goto")));
  const GodBeastSceneRow area1 = d.GetShenShouBossAreaList().at(0);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == area1.sceneId; }));
  ASSERT_TRUE(RunUntil([&] {
    const nlohmann::json r = Received("CSShenShouBossReq");
    for (size_t i = asks; i < r.size(); ++i)
      if (r[i]["fields"]["opType"] == BossData::ShenShouBossOp::ReqRank) return true;
    return false;
  }));

  // A pushed result opens the result window, which closes by itself ten seconds later.
  if (view.IsOpen()) view.Close();
  ShenShouBossResultView& result = *BossCtrl::Instance->shenShouBossResultView;
  ASSERT_TRUE(SendMsg("SCShenShouBossInfo", {{"msgType", 4}, {"rewardIndex", {1}}}));
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen() && result.GetRewardList() && result.GetRewardList()->GetCount() > 0; }));
  Advance(9.0);
  EXPECT_TRUE(result.IsOpen());
  ASSERT_TRUE(RunUntil([&] { return !result.IsOpen(); }));

  // A pushed announcement of the second valley's second boss: go sends the role there.
  const GodBeastSceneRow area2 = d.GetShenShouBossAreaList().at(1);
  ShenShouBossTipsView& tips = *BossCtrl::Instance->shenShouBossTipsView;
  ASSERT_TRUE(SendMsg("SCShenShouBossInfo",
                      {{"msgType", 3}, {"popupInfo", {{"bossId", area2.bossIds.at(1)}, {"sceneIdx", 2}, {"bossIdx", 2}}}}));
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen() && tips.GetWidget("btn_goto"); }));
  ASSERT_TRUE(XUI::SimulateClick(tips.GetWidget("btn_goto")));
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == area2.sceneId; }));
  EXPECT_FALSE(tips.IsOpen());
}

}  // namespace
