// The experience trial end to end against the devserver, with a role at the trial's opening
// level: the open-server day opens the trial window by itself once, on page 0 with the three
// layers passed; the window's refresh and flight come 10 s later; the take button brings the
// accrued rewards into the bag; the fight button enters the trial dungeon with its panel, the
// head bar's first-charge tip follows the listed layers, and the win raises the layers and
// opens the pass window. A scripted loss opens the failure panel. After a dropped connection
// the window does not open again the same day; the HUD icon opens it and a layer opens its tips.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "game/bag/item_data.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/lilian/lilian_tips_view.h"
#include "game/lilian/lilian_view.h"
#include "game/login/login_controller.h"
#include "game/tips/fail_view.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"
#include "game/common/view_def.h"

namespace {

constexpr int kBead = 33;  // the trial's experience bead

std::string Scenario(bool lose) {
  return std::string(R"({"better_piece": false, "role_attrs": {"attrs": {"1": 30}},
                         "lilian": {"layers": 3, "accrual_s": 1200, "boost_s": 60, "fight_s": 60, "lose": )") +
         (lose ? "true" : "false") + "}}";
}

class LilianWorld : public WorldFixture {
 protected:
  LilianCtrl& ctrl() { return *LilianCtrl::Instance; }
  LiLianView& window() { return *ctrl().GetView(); }
  bool WindowStands() { return window().IsOpen() && window().GetCheckList() && window().GetCheckList()->GetItemAt(3); }
  size_t Requests(int type) {
    size_t n = 0;
    for (const auto& r : Received("CSReqLilian")) n += r["fields"].value("type", 0) == type;
    return n;
  }
  std::string Mark(int position) {
    BaseRender* r = window().GetCheckList()->GetItemAt(position);
    Node* img = r ? r->node_t_list["img_pass"].get() : nullptr;
    auto* image = dynamic_cast<ImageView*>(img);
    if (!image || !image->isVisible()) return "";
    const std::string path = image->getTexturePath();
    return path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 5);
  }
  bool InTrialDungeon() { return Scene::Instance && LilianData::IsInLilianFuben(Scene::Instance->GetCurFbId()); }
  void Enter(const char* account, bool lose) {
    ASSERT_TRUE(EnterWorld({.account = account, .scenario = Scenario(lose)})) << failure();
    ASSERT_TRUE(PassWelcome());
    ASSERT_TRUE(PassFuncOpenTips());
  }
  void Fight() {
    ASSERT_TRUE(RunUntil([&] { return WindowStands(); }));
    Advance(0.3);
    Tap(window().GetWidget("btn_lilian_fight"));
  }
};

TEST_F(LilianWorld, OpensByItselfTakesFightsWinsAndStaysShutAfterAReconnection) {
  ASSERT_TRUE(EnterWorld({.account = "lilian1", .scenario = Scenario(false)})) << failure();
  ASSERT_TRUE(RunUntil([&] { return WindowStands(); })) << "the open-server day opens the window";
  EXPECT_EQ(window().GetPage(), 0);
  EXPECT_EQ(Mark(3), LilianCheckRender::kCurrent);
  EXPECT_EQ(Mark(2), LilianCheckRender::kPassed);
  EXPECT_TRUE(window().GetPassCell(1)->GetView()->isVisible()) << "the next layer's pass rewards";
  ASSERT_NE(window().GetBossDisplay(), nullptr);
  EXPECT_FALSE(ctrl().GetData()->GetRewardsList().empty()) << "a part-full accrual";
  Advance(0.5);
  PictureOneFrame("lilian_window.png");

  // The refresh and the flight 10 s after the load.
  ASSERT_TRUE(Sync());
  const size_t refreshes = Requests(LilianCtrl::kRefresh);
  Advance(10.5);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Requests(LilianCtrl::kRefresh), refreshes + 1);
  Advance(2);
  EXPECT_TRUE(window().GetLastFlightOffset().has_value()) << "the flight played";

  // The player puts it away and passes the welcome; the HUD icon opens it again at its page.
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([&] { return !window().IsOpen(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::LiLianView));
  ASSERT_TRUE(RunUntil([&] { return WindowStands(); }));
  EXPECT_EQ(window().GetShowIndex(), TabIndex::lilian);
  Advance(0.3);
  // The take button: the rewards into the bag, the list empty.
  const int64_t beads = ItemData::Instance->GetItemNumInBagById(kBead);
  Tap(window().GetWidget("btn_get_lilian_award"));
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetItemNumInBagById(kBead) > beads; })) << "the beads in the bag";
  ASSERT_TRUE(RunUntil([&] { return ctrl().GetData()->GetRewardsList().empty(); }));
  // A tap on the next layer opens its tips.
  Tap(window().GetCheckList()->GetItemAt(4)->GetView());
  ASSERT_TRUE(RunUntil([&] { return ctrl().GetTipsView()->IsOpen(); })) << "layer 4's tips";
  EXPECT_EQ(ctrl().GetTipsView()->GetLayer(), 4);
  ctrl().GetTipsView()->Close();

  // Layer 4: the dungeon with its panel; 4 is not a listed layer, so no first-charge tip.
  Fight();
  ASSERT_TRUE(RunUntil([&] { return InTrialDungeon(); }, 40)) << "the trial dungeon";
  ASSERT_TRUE(RunUntil([] {
    const auto& d = FubenCtrl::Instance->GetData()->GetCommonLeftViewData();
    return d && d->viewType == ViewType::ExperienceFuben;
  })) << "its side panel";
  EXPECT_EQ(ctrl().GetData()->GetCurCheckIndex(), 3) << "the fight still runs";
  EXPECT_FALSE(TipsCtrl::Instance->first_charge_tip_open) << "layer 4 is fought";
  ASSERT_TRUE(RunUntil([&] { return ctrl().lilian_pass_view->IsOpen(); })) << "the win's pass window";
  EXPECT_EQ(ctrl().GetData()->GetCurCheckIndex(), 4);
  ctrl().lilian_pass_view->Close();

  // After a dropped connection the window stays shut the same day.
  window().Close();
  ASSERT_TRUE(RunUntil([&] { return !window().IsOpen(); }));
  EXPECT_EQ(Control("/dev/drop?account=lilian1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen(); }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return Received("CSLoginRoleReq").size() == 2 && InWorld(); }, 40)) << "back in the world";
  ASSERT_TRUE(Sync());
  Advance(2);
  EXPECT_FALSE(window().IsOpen());

  // Layer 5 is listed: inside its fight the first-charge tip shows.
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::LiLianView));
  Fight();
  ASSERT_TRUE(RunUntil([&] { return InTrialDungeon(); }, 40));
  ASSERT_TRUE(RunUntil([] { return TipsCtrl::Instance->first_charge_tip_open; })) << "the listed layer's tip";
}

TEST_F(LilianWorld, AScriptedLossOpensTheFailurePanel) {
  Enter("lilian2", true);
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::LiLianView));
  Fight();
  ASSERT_TRUE(RunUntil([&] { return TipsCtrl::Instance->GetFailView()->IsOpen(); }, 40)) << "the failure panel";
  EXPECT_EQ(TipsCtrl::Instance->GetFailView()->GetFrom(), "Lilian");
  EXPECT_EQ(ctrl().GetData()->GetCurCheckIndex(), 3);
  EXPECT_FALSE(ctrl().lilian_pass_view->IsOpen());
}

}  // namespace
