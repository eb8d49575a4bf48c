// The common side panel, the team window and the tower-defence options on the devserver: a
// dungeon's record draws the panel (a name with markup shown as text, a time line that turns at
// 119 s), the team window lists the devserver's team and redraws after a removal, and the
// tower-defence start and leave reach the server.
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/fuben/fuben_view/tafang_opt_view.h"
#include "game/fuben/fuben_view/team_fuben_team_info_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "runtime/models/move_cache.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using CommonLeftWorld = WorldFixture;

std::string Shown(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

TEST_F(CommonLeftWorld, TheDungeonRecordDrawsThePanel) {
  const std::string scenario = R"({"replies":[{"when":"CSGEnterFubenReq","match":{"fuben_id":5},"after":true,
      "send":[{"msg":"SCCommonLeftViewInfo","fields":{"info":{"viewType":)" +
                               std::to_string(ViewType::ShenWeiHuanJing) +
                               R"(,"openState":2,"params":["{btn;1;x}",3],"remainTime":125}}}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "common_left", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  CommonLeftView& panel = *FubenCtrl::Instance->common_left_view;
  FubenCtrl::EnterFubenReq(5);
  ASSERT_TRUE(RunUntil([&] { return panel.GetViewType() == ViewType::ShenWeiHuanJing; }));
  EXPECT_NE(dynamic_cast<ImageView*>(panel.GetWidget("img_title"))->getTexturePath().find("fu_ben_"), std::string::npos);
  const std::string desc = Shown(panel.GetWidget("rich_descride"));
  EXPECT_NE(desc.find("挑战者：{btn;1;x}"), std::string::npos) << desc;
  EXPECT_NE(desc.find("击杀：3"), std::string::npos) << desc;
  // The panel stands where its layout puts it on the 1136 x 640 screen: at the left edge, in
  // the task panel's place, clear of the HUD's icon rows at the top right.
  Node* body = panel.GetWidget("layout_common_left_view");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->convertToWorldSpace({0, 0}), (Vec2{0, 170}));

  // Green from 120 s up, red below: the time line turns its text at 119 s.
  auto time_color = [&panel] {
    auto* rich = dynamic_cast<RichText*>(panel.GetWidget("rich_remain_time"));
    return rich && !rich->getElements().empty() ? rich->getElements().back().color : Color3B{};
  };
  ASSERT_TRUE(RunUntil([&] { return Shown(panel.GetWidget("rich_remain_time")).find("02:0") != std::string::npos; }));
  EXPECT_EQ(time_color(), (Color3B{0x00, 0xFF, 0x00}));
  Advance(7);
  EXPECT_NE(Shown(panel.GetWidget("rich_remain_time")).find("01:5"), std::string::npos);
  EXPECT_EQ(time_color(), (Color3B{0xFF, 0x00, 0x00}));

  const int flush = CommonLeftViewStatusType->flushView, close = CommonLeftViewStatusType->closeView;
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::ShenWeiHuanJing}, {"openState", flush},
                                                         {"params", {"{btn;1;x}", 4}}, {"remainTime", 100}}}}));
  ASSERT_TRUE(RunUntil([&] { return Shown(panel.GetWidget("rich_descride")).find("击杀：4") != std::string::npos; }));
  panel.ChangeViewVis();
  EXPECT_FALSE(panel.GetWidget("layout_info_view")->isVisible());
  panel.ChangeViewVis();
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::ShenWeiHuanJing}, {"openState", close}}}}));
  ASSERT_TRUE(RunUntil([&] { return !ViewManager::Instance->IsOpen(ViewName::CommonLeftView); }));
}

// Taps the clickable piece of a rich text that shows `text`.
void TapRun(Node* node, const std::string& text) {
  auto* rich = dynamic_cast<RichText*>(node);
  ASSERT_NE(rich, nullptr);
  int tag = 0;
  for (const RichElement& e : rich->getElements())
    if (e.text == text) tag = e.tag;
  ASSERT_NE(tag, 0) << text;
  for (const auto& child : rich->getChildren())
    if (child->getTag() == tag) return Tap(child.get());
  FAIL() << "no piece for " << text;
}

// In the god-demon scene a common panel's record takes the god-demon description: the
// conditions with their counts, and on the second tab one row per boss whose name hunts it.
TEST_F(CommonLeftWorld, InTheGodDemonSceneTheCommonPanelShowsConditionsAndBosses) {
  const std::string scenario = R"({"replies":[{"when":"CSGEnterFubenReq","match":{"fuben_id":65},"after":true,
      "send":[{"msg":"SCCommonLeftViewInfo","fields":{"info":{"viewType":)" +
                               std::to_string(ViewType::ChildDayFuben) + R"(,"openState":2,"params":[1,3,0]}}}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "god_demon_common", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  CommonLeftView& panel = *FubenCtrl::Instance->common_left_view;
  FubenCtrl::EnterFubenReq(65);
  ASSERT_TRUE(RunUntil([&] {
    return Scene::Instance->GetSceneId() == GodDemonFubenCfg->sceneId && panel.GetViewType() == ViewType::ChildDayFuben &&
           !Shown(panel.GetWidget("rich_descride")).empty();
  }));
  const std::string finished = Language::Instance->Text("Fuben", "FinishTask");
  const std::string desc = Shown(panel.GetWidget("rich_descride"));
  EXPECT_NE(desc.find("击杀1个首领：" + finished), std::string::npos) << desc;
  EXPECT_NE(desc.find("击杀5个首领：3/5"), std::string::npos) << desc;
  EXPECT_NE(desc.find("击杀10个首领：0/10"), std::string::npos) << desc;
  EXPECT_TRUE(panel.GetWidget("layout_tab_view")->isVisible());
  EXPECT_FALSE(panel.GetWidget("layout_scroll_view")->isVisible());

  // The description's link opens the boss tab: the text empties and one row per boss shows.
  TapRun(panel.GetWidget("rich_descride"), "查看首领");
  ASSERT_EQ(panel.GetSelectTab(), 2);
  EXPECT_TRUE(Shown(panel.GetWidget("rich_descride")).empty());
  EXPECT_TRUE(panel.GetWidget("layout_scroll_view")->isVisible());
  auto row = [&panel](int i) -> Node* {
    ListView* list = panel.GetBossList();
    auto* r = list ? dynamic_cast<RichCellRender*>(list->GetItemAt(i)) : nullptr;
    return r ? r->rich() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return !Shown(row(2)).empty(); }));
  const std::string first = Shown(row(1));
  EXPECT_EQ(first.rfind("神魔首领·甲 Lv", 0), 0u) << first;
  EXPECT_NE(first.find(Language::Instance->Text("Boss", "FreshEnd")), std::string::npos) << first;
  EXPECT_EQ(Shown(row(2)).rfind("神魔首领·乙 Lv", 0), 0u) << Shown(row(2));

  // The boss's name hunts it: monster hunting, then the walk that ends in the fight.
  TapRun(row(1), "神魔首领·甲");
  EXPECT_EQ(GuajiCache::monster_id, GodDemonFubenCfg->bossList[0].id);
  EXPECT_EQ(MoveCache::end_type, MoveEndType::FightByMonsterId);

  // Tab 1 again; closed on tab 2, the panel comes back on tab 1.
  Tap(panel.GetWidget("btn_tab_1"));
  EXPECT_NE(Shown(panel.GetWidget("rich_descride")).find("3/5"), std::string::npos);
  panel.OnTabClickHandler(2);
  const int close = CommonLeftViewStatusType->closeView;
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::ChildDayFuben}, {"openState", close}}}}));
  ASSERT_TRUE(RunUntil([&] { return !ViewManager::Instance->IsOpen(ViewName::CommonLeftView); }));
  EXPECT_EQ(panel.GetSelectTab(), 1);
}

TEST_F(CommonLeftWorld, TheTeamWindowListsTheDevserversTeam) {
  ASSERT_TRUE(EnterWorld({.account = "team_window"})) << failure();
  ASSERT_TRUE(PassWelcome());
  TeamFubenTeamInfoView& window = *FubenCtrl::Instance->teamfuben_team_info_view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::TeamFubenTeamInfoView));
  auto filled = [&window] {
    int n = 0;
    for (int i = 1; window.GetList() && i <= window.GetList()->GetCount(); ++i)
      if (BaseRender* r = window.GetList()->GetItemAt(i); r && !r->node_t_list["rich_no_role"]->isVisible()) ++n;
    return n;
  };
  ASSERT_TRUE(RunUntil([&] { return filled() == 2; }));
  // The other member's place carries the captain's remove button.
  Node* kick = nullptr;
  const int64_t me = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  for (int i = 1; i <= window.GetList()->GetCount(); ++i) {
    BaseRender* r = window.GetList()->GetItemAt(i);
    const auto* m = r ? r->GetData().AsObject<MsgTeamFubenMember>() : nullptr;
    if (m && m->actor_id != 0 && m->actor_id != me) kick = r->node_t_list["btn_kick_team"].get();
  }
  ASSERT_NE(kick, nullptr);
  ASSERT_TRUE(kick->isVisible()) << "the role is the captain";
  dynamic_cast<Widget*>(kick)->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return filled() == 1; }));
}

TEST_F(CommonLeftWorld, TheTowerDefenceStartsAndLeaves) {
  ASSERT_TRUE(EnterWorld({.account = "tafang"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const int home_scene = Scene::Instance->GetSceneId();
  FubenCtrl& ctrl = *FubenCtrl::Instance;
  FubenCtrl::EnterFubenReq(TafangFubenCfg->fubenId);
  ASSERT_TRUE(RunUntil([&] { return ctrl.tf_opt_view && ctrl.tf_opt_view->GetWidget("layout_tf_start_btn"); }));
  TafangOptView& v = *ctrl.tf_opt_view;
  ASSERT_TRUE(RunUntil([&] { return v.GetItemRender(2) != nullptr; })) << "one button for each of the three items";
  EXPECT_FALSE(v.GetWidget("img_start_fb")->isGray());

  dynamic_cast<Widget*>(v.GetWidget("layout_tf_start_btn"))->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSTafangStartReq").empty(); }));
  ASSERT_TRUE(RunUntil([&] { return v.GetWidget("img_start_fb")->isGray(); }));

  dynamic_cast<Widget*>(v.GetWidget("layout_out_fb"))->simulateClick();
  Alert* a = v.GetAlert();
  ASSERT_NE(a, nullptr) << "monsters remain: it asks";
  ASSERT_TRUE(RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); }));
  dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return !Received("CSExitFubenAsk").empty(); }));
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home_scene && Scene::Instance->GetCurFbId() == 0; }));
  ASSERT_TRUE(RunUntil([&] { return !v.IsOpen(); }));
}

}  // namespace
