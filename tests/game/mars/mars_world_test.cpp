// The companion against the devserver on the world fixture, with the development scenario: the
// state asked at login, the reminders, the chat bar's companion switch, the war-spirit cell with
// its cooldown, the war-spirit invitation with the role attribute tip, a body the codec refuses,
// and the companion window from the HUD icon: activation, refining into grade 2 and wearing a
// grade's appearance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/common/res_path.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_view.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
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

TEST_F(MarsWorld, TheHudIconOpensTheWindowAndTheCompanionIsRefined) {
  // The scenario's role of level 60 gets no new role's welcome: the world is there once entered.
  ASSERT_TRUE(EnterWorld({.account = "mars3", .scenario = DevScenario()})) << failure();
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  ASSERT_TRUE(RunUntil([&] { return model().IsMarOpen() && model().GetPetState().size() == 2; }));
  int sounds = 0;
  auto kept_hook = XuiBaseView::open_close_sound_hook;
  XuiBaseView::open_close_sound_hook = [&] {
    ++sounds;
    if (kept_hook) kept_hook();
  };

  // The HUD's icon "06" shows, with the group's dot: the first companion waits for activation.
  auto icon = [&]() -> MainUiIcon* {
    for (MainUiIcon* i : hud().GetIconbar()->top1_list())
      if (i->GetRow() && i->GetRow()->view_name == ViewName::Mars && i->IsVisible()) return i;
    return nullptr;
  };
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return icon() != nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return RemindManager::Instance->GetRemindGroup(RemindGroupName::MarsView) > 0; }));
  const size_t operate_before = Received("CSMarsOperate").size();
  hud().GetIconbar()->OnClickIcon(icon());
  MarsView& view = *MarsCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(TabIndex::mars_main) && view.GetTabbar(); }));
  EXPECT_EQ(sounds, 1);
  ASSERT_TRUE(RunUntil([&] { return Received("CSMarsOperate").size() > operate_before && !Received("CSGetMarsList").empty(); }));
  EXPECT_EQ(Received("CSMarsOperate").back()["fields"]["opType"], 0);
  EXPECT_EQ(view.GetShowIndex(), TabIndex::mars_main);
  EXPECT_EQ(model().GetLianTiLevel(), 0);
  for (int tab : MarsView::kTabOrder) {
    const auto* toggle = view.GetTabbar()->GetToggleOfTab(tab);
    EXPECT_TRUE(toggle && toggle->visible) << tab << ": the gate allows every tab at level 60 with the bit";
  }
  ASSERT_TRUE(RunUntil([&] { return view.GetTabbar()->GetRemindByIndex(TabIndex::mars_main); })) << "the main tab's dot";

  // The refining button activates: the answer plays 901 and draws grade 1 with one star.
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_main_action")));
  ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == 1; }));
  EXPECT_EQ(Received("CSMarsOperate").back()["fields"]["opType"], 1);
  EXPECT_EQ(MarsCtrl::Instance->last_play_effect(), MarsCtrl::kActiveSuccEffect);
  ASSERT_TRUE(RunUntil([&] { return model().GetPetCurState() == Mars_state::FIGHT; }));
  auto stars = [&] {
    int n = 0;
    for (const NodeRef& s : view.main_.stars) n += s && s->isVisible() ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(RunUntil([&] { return stars() == 1; }));
  EXPECT_EQ(view.main_.cur_model_page, 1);

  // Ten more presses reach grade 2: the page jumps to 2 and the next-page button is disabled.
  for (int i = 0; i < 10; ++i) {
    const int level = model().GetLianTiLevel();
    ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_main_action")));
    ASSERT_TRUE(RunUntil([&] { return model().GetLianTiLevel() == level + 1; })) << level;
    // The coins fall short after a few: the item source popup opens over the window.
    if (auto* road = ViewManager::Instance->GetView(ViewName::CommonRoadView); road && road->IsOpen())
      ViewManager::Instance->Close(ViewName::CommonRoadView);
  }
  ASSERT_TRUE(RunUntil([&] { return view.main_.cur_model_page == 2 && stars() == 1; }));
  EXPECT_EQ(MarsCtrl::Instance->last_play_effect(), MarsCtrl::kUpLevelSuccEffect);
  auto* next_btn = dynamic_cast<Widget*>(view.GetWidget("btn_mar_right"));
  ASSERT_NE(next_btn, nullptr);
  EXPECT_FALSE(next_btn->isEnabled());
  ASSERT_TRUE(view.main_.cur_attr_list && view.main_.next_attr_list);
  EXPECT_GT(view.main_.cur_attr_list->GetCount(), 0);
  EXPECT_GT(view.main_.next_attr_list->GetCount(), 0);

  // On page 1 the appearance button wears grade 1's look; the worn mark follows the answer.
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_mar_left")));
  ASSERT_EQ(view.main_.cur_model_page, 1);
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_mars_app")));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMarsLllusionOperate").empty(); }));
  const auto wear = Received("CSMarsLllusionOperate").back()["fields"];
  EXPECT_EQ(wear["opType"], 2);
  EXPECT_EQ(wear["opIndex"], 1);
  EXPECT_EQ(wear["operViewType"], 1);
  ASSERT_TRUE(RunUntil([&] { return model().GetMarsModelId() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("img_mar_tick")->isVisible(); }));
  ASSERT_TRUE(XUI::SimulateClick(view.GetWidget("btn_mar_right")));
  EXPECT_FALSE(view.GetWidget("img_mar_tick")->isVisible()) << "grade 2's look is not worn";

  // A picture of the main tab: the bar, the stars, both lists and the cost line.
  auto file = std::filesystem::path(::testing::TempDir()) / "mars_main_tab.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "mars_main_tab.png";
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);
  auto* coins = dynamic_cast<Label*>(view.GetWidget("lbl_coin_num"));
  ASSERT_NE(coins, nullptr);
  EXPECT_NE(coins->getString().find('/'), std::string::npos);
  XuiBaseView::open_close_sound_hook = kept_hook;
}

}  // namespace
