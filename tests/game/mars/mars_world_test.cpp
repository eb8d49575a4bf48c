// The companion against the devserver on the world fixture, with the development scenario: the
// state asked at login, the reminders, the chat bar's companion switch, the war-spirit cell with
// its cooldown, the war-spirit invitation with the role attribute tip, and a body the codec
// refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/common/res_path.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/mars/mars_ctrl.h"
#include "game/role/role_pro_tips_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"

namespace {

std::string DevScenario() {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/../tools/devserver/scenarios/companion_mounts.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class MarsWorld : public WorldFixture {
 protected:
  MarsData& model() { return *MarsCtrl::Instance->GetData(); }
  MainuiView& hud() { return *MainuiCtrl::Instance->GetView(); }
  std::string Mars(const nlohmann::json& fields) {
    return Control("/dev/mars?account=" + account() + "&fields=" + HttpClient::UrlEncode(fields.dump()));
  }
  std::string Attr(OBJ_ATTR key, int64_t value) {
    const std::string json = "{\"" + std::to_string(static_cast<int>(key)) + "\":" + std::to_string(value) + "}";
    return Control("/dev/attr?account=" + account() + "&attrs=" + HttpClient::UrlEncode(json));
  }
  int Remind(const char* name) { return RemindManager::Instance->GetRemind(name); }
};

TEST_F(MarsWorld, TheCompanionFollowsTheDevserver) {
  // A role of level 60 gets no new role's welcome: the world is there once entered.
  ASSERT_TRUE(EnterWorld({.account = "mars1", .scenario = DevScenario()})) << failure();
  ASSERT_FALSE(Received("CSMarsOperate").empty());
  EXPECT_EQ(Received("CSMarsOperate")[0]["fields"]["opType"], 0);
  ASSERT_TRUE(RunUntil([&] { return model().GetPetState().size() == 2; }));
  EXPECT_EQ(model().GetLianTiLevel(), 0);
  ASSERT_TRUE(RunUntil([&] { return Remind(RemindName::Mars) == 1; })) << "the first companion waits for activation";
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::MarsView), 1);

  // Activated and resting at refining level 1: the chat bar offers the fight, its tap switches.
  ASSERT_EQ(Mars({{"mars_list", {{{"id", 1}, {"state", 2}, {"fight_times", 0}}, {{"id", 2}, {"state", 0}, {"fight_times", 0}}}},
                  {"mars_level", 1}}),
            "ok 1");
  ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == 1 && model().GetPetCurState() == 2; }));
  Advance(0.1);  // the list's HUD flush runs at the end of its frame
  MainUiIcon* icon = hud().GetChat()->GetMarsIcon();
  EXPECT_EQ(icon->GetIconImg()->getTexturePath(), ResPath::GetMainui("icon_mars_on"));
  hud().GetChat()->OnClickMars();
  ASSERT_TRUE(RunUntil([&] { return icon->GetIconImg()->getTexturePath() == ResPath::GetMainui("icon_mars_off"); }));
  ASSERT_FALSE(Received("CSSetMarsState").empty());
  EXPECT_EQ(Received("CSSetMarsState").back()["fields"]["id"], 0);

  // The war spirit of level 1 shows its cell; a tap brings the cooldown.
  MainuiSkillBar& bar = *hud().GetSkillbar();
  ASSERT_TRUE(RunUntil([&] { return bar.GetZhanlingCell()->GetMtView()->isVisible(); }));
  bar.OnTouchZhanlingCell();
  ASSERT_TRUE(RunUntil([&] { return bar.GetZhanlingCell()->GetCdEndTime() > 0; }));

  // The fight-god status shows the invitation; its tap brings the tip; back at 0 both go.
  ASSERT_EQ(Attr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS, 2), "ok 1");
  auto tip_icon = [&] { return hud().GetChat()->GetTipIcon(MAINUI_TIP_TYPE::Zhanling); };
  ASSERT_TRUE(RunUntil([&] { return tip_icon() && tip_icon()->IsVisible(); }));
  MarsCtrl::Instance->OnOpenAnnexPro();
  auto* tips = dynamic_cast<RoleProTipsView*>(ViewManager::Instance->GetView(ViewName::RoleProTips));
  ASSERT_NE(tips, nullptr);
  ASSERT_TRUE(RunUntil([&] { return tips->IsOpen() && tips->GetContent().find("1200") != std::string::npos; }));
  ASSERT_EQ(Attr(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS, 0), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return !tips->IsOpen(); })) << "the tip closes";
  ASSERT_TRUE(RunUntil([&] { return !tip_icon()->IsVisible(); })) << "the icon goes";

  // A refining level that is a text is dropped by the codec; the level stays.
  ASSERT_TRUE(SendMsg("SCMarsLllusionOpInfo", {{"mars_level", 5}}));
  ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == 5; }));
  const std::string bad = Control("/dev/send?account=" + account() + "&msg=SCMarsLllusionOpInfo&fields=" +
                                  HttpClient::UrlEncode("{\"mars_level\":\"五\"}"));
  EXPECT_EQ(bad.rfind("error", 0), 0u) << "the devserver itself refuses a text for a number: " << bad;
  EXPECT_EQ(model().GetLianTiLevel(), 5);
}

TEST_F(MarsWorld, WithoutTheIconBitEveryCountIsZero) {
  ASSERT_TRUE(EnterWorld({.account = "mars2"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([&] { return model().GetPetState().size() == 2; }));
  for (const char* name : {RemindName::Mars, RemindName::MarsLianTi, RemindName::ShengShou, RemindName::ShenLi,
                           RemindName::HunLu, RemindName::MarZhanling, RemindName::MarZhanlingUpgrade})
    EXPECT_EQ(Remind(name), 0) << name;
}

}  // namespace
