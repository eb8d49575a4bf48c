// The multi-player idle map end to end against the devserver: the HUD's idle icon opens the
// idle map window on the default map; a point and the confirmation's OK enter the idle map, where
// the HUD's idle block counts down and shows the experience, the automatic battle runs and the
// skill bar shows the experience icon; the change-point button brings the window back with the
// current point marked; the back button ends the period with the back-city dialog. Without
// liveness the go-to-liveness dialog leads to the liveness window; a refused entry loses its
// block after the wait.
#include <gtest/gtest.h>

#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kIdleScene = 301;

// Level 35 (maps at 1, 10, 20 and 30: the default is map 4, whose first point asks 30), the
// liveness given, a 40 s idle period with experience every 5 s.
std::string Scenario(int liveness, bool refuse = false) {
  return R"({"better_piece": false, "role_attrs": {"attrs": {"1": 35, "40": )" + std::to_string(liveness) +
         R"(}}, "multi_guaji": {"period_s": 40, "exp_every_s": 5, "exp_step": 2500, "refuse": )" + (refuse ? "true" : "false") +
         "}}";
}

std::string RichText_(const Node* n) {
  std::string out;
  if (const auto* r = dynamic_cast<const RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

class MultiGuaJiWorld : public WorldFixture {
 protected:
  MultiGuaJiCtrl& ctrl() { return *MultiGuaJiCtrl::Instance; }
  MultiGuaJiView& window() { return *ctrl().view; }
  MainuiSmallParts& small() { return *MainuiCtrl::Instance->GetView()->GetSmallparts(); }
  std::string Corner(const char* name) {
    const auto* l = dynamic_cast<const Label*>(small().GetTopRightNode(name));
    return l ? l->getString() : "";
  }
  bool CornerShown(const char* name) { return ShownOnStage(small().GetTopRightNode(name)); }
  Node* PointImage(int point) {
    BaseRender* r = window().monster_list() ? window().monster_list()->GetItemAt(point) : nullptr;
    return r ? r->node_t_list["img_1"].get() : nullptr;
  }
  bool PointMarked(int point) {
    BaseRender* r = window().monster_list() ? window().monster_list()->GetItemAt(point) : nullptr;
    return r && ShownOnStage(r->node_t_list["img_GuaJiIng"].get());
  }
  void Enter(const char* account, int liveness, bool refuse = false) {
    ASSERT_TRUE(EnterWorld({.account = account, .scenario = Scenario(liveness, refuse)})) << failure();
    ASSERT_TRUE(PassWelcome());
    ASSERT_TRUE(PassFuncOpenTips());
  }
  void OpenFromHud() {
    ASSERT_TRUE(TapHudWayTo(*this, ViewName::MultiGuaJiView));
    ASSERT_TRUE(RunUntil([&] { return window().IsBuilt() && PointImage(1); }));
    Advance(0.3);
  }
  // A tap on the first point of the shown map and on the confirmation's OK.
  void EnterFirstPoint() {
    Tap(PointImage(1));
    ASSERT_TRUE(RunUntil([&] { return window().enter_alert() && window().enter_alert()->IsOpen() && window().enter_alert()->GetWidget("btn_alert_ok"); }));
    Advance(0.3);
    Tap(window().enter_alert()->GetWidget("btn_alert_ok"));
  }
};

TEST_F(MultiGuaJiWorld, AnIdlePeriodFromTheHudIconToTheBackCityDialog) {
  Enter("multiguaji1", 100);
  OpenFromHud();
  EXPECT_TRUE(window().WasOpenedByTap());
  EXPECT_EQ(window().cur_map_index, 4) << "the default map at level 35";
  PictureOneFrame("multi_guaji_window.png");
  EnterFirstPoint();
  EXPECT_EQ(ctrl().isGuaJi, 1);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == kIdleScene && !window().IsOpen(); }));
  // The first experience comes 5 s into the period.
  ASSERT_TRUE(RunInStep([&] { return Corner("MultiGuaJi_sum_exp_num") == "2500"; }));
  EXPECT_TRUE(CornerShown("MultiGuaJi_LeftTime_num"));
  EXPECT_FALSE(Corner("MultiGuaJi_LeftTime_num").empty());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
  auto [icon, bg] = MainuiCtrl::Instance->GetView()->GetSkillbar()->GetSkillIcon();
  ASSERT_TRUE(icon && bg);
  EXPECT_TRUE(icon->IsVisible() && bg->IsVisible()) << "the experience skill icon";

  // The change-point button: the window again, the current point marked.
  TapHud(*this, small().GetTopRightNode("img_change"));
  ASSERT_TRUE(RunUntil([&] { return window().IsOpen() && PointMarked(1); }));
  EXPECT_FALSE(PointMarked(2));
  window().Close();
  Advance(0.3);

  // The back button ends the period.
  TapHud(*this, small().GetTopRightNode("img_back"));
  BackCityView* dialog = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    dialog = ctrl().GetBackCityView();
    return dialog && dialog->IsOpen() && !RichText_(dialog->GetWidget("rich_time")).empty();
  }));
  EXPECT_EQ(RichText_(dialog->GetWidget("rich_role_exp_num")), "2500");
  EXPECT_EQ(ctrl().isGuaJi, 0);
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  ASSERT_TRUE(RunUntil([&] { return !CornerShown("MultiGuaJi_LeftTime_num") && Scene::Instance->GetSceneId() != kIdleScene; }));
  PictureOneFrame("multi_guaji_back_city.png");
}

TEST_F(MultiGuaJiWorld, WithoutLivenessTheDialogLeadsToTheLivenessWindow) {
  Enter("multiguaji2", 0);
  // The idle icon: the idle map window hands over to the dialog before it builds anything.
  Node* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] { return ShownOnStage(icon = ViewManager::Instance->GetUiNode("MainUi", ViewName::MultiGuaJiView).first); }));
  TapHud(*this, icon);
  GoToLiveness& dialog = *ctrl().view_liveness;
  ASSERT_TRUE(RunUntil([&] { return dialog.IsOpen() && dialog.GetWidget("btn_goto_liveness"); }));
  EXPECT_FALSE(window().IsOpen());
  EXPECT_EQ(RichText_(dialog.GetWidget("rich_liveness_num")), "0");
  Advance(0.3);
  Tap(dialog.GetWidget("btn_goto_liveness"));
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(ViewName::Liveness); }));
  EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(MultiGuaJiWorld, ARefusedEntryLosesItsBlockAfterTheWait) {
  Enter("multiguaji3", 100, true);
  OpenFromHud();
  EnterFirstPoint();
  ASSERT_TRUE(RunUntil([&] { return CornerShown("MultiGuaJi_LeftTime_num"); })) << "the block shows at once";
  ASSERT_TRUE(Sync());
  ASSERT_TRUE(RunUntil([&] { return ctrl().isGuaJi == 0 && !CornerShown("MultiGuaJi_LeftTime_num"); }, 60));
  EXPECT_NE(Scene::Instance->GetSceneId(), kIdleScene);
}

}  // namespace
