// The moon tree, the eggs and the card flip against the devserver with the festival_flip_egg_tree
// scenario: host view 2 opens from its HUD icon and a chop's answer opens the rare-reward tips
// once, flies two particles and lowers the HP bar; on view 10 a smash's answer opens the reward
// popup, whose ten button with too few hammers asks for the recharge window instead of sending; on
// view 5 a press on a face-down card asks first, and its confirmation flips the card after the
// turn and the answer shows the card's reward.
#include <gtest/gtest.h>

#include <string>

#include "game/common/alert.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_flip_egg_tree_pages.h"
#include "game/effect/effect_ctrl.h"
#include "game/effect/effect_view.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace flip_world_test {

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (const auto* list : {&v->GetIconbar()->top1_list(), &v->GetIconbar()->top2_list()})
    for (MainUiIcon* i : *list)
      if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

class FestivalFlipWorld : public WorldFixture {
 protected:
  bool Sent(const char* msg, int n_type, int p1, int p2) {
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) return true;
    return false;
  }
  size_t SentCount(const char* msg) { return Received(msg).size(); }
  static size_t EffectFlights() {
    const EffectCtrl* e = EffectCtrl::Instance;
    return e && e->GetView() ? e->GetView()->GetFlights().size() : 0;
  }
  bool Enter(const std::string& account) {
    return EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("festival_flip_egg_tree")}) &&
           PassWelcome() && PassBetterHelmet();
  }
  CommonNewActivityView& Window() { return *CommonNewActivityCtrl::Instance->GetView(); }
  // The page at `tab` of `view` once the open window shows it with its record.
  template <class Page>
  Page* Shown(const char* view, int tab) {
    CommonNewActivityView& window = Window();
    Page* page = nullptr;
    RunUntil([&] {
      page = window.IsOpen() && window.GetTabIndex() == tab ? dynamic_cast<Page*>(window.GetActivityRender(view, tab)) : nullptr;
      return page && page->IsUiCreated() && page->GetRecord();
    });
    return page;
  }
  // Waits until the node stands still (the window's entrance has ended).
  bool Still(Node* n) {
    Vec2 last{-1, -1};
    return RunUntil([&] {
      const Vec2 at = TapCentreOf(n);
      const bool still = at == last;
      last = at;
      return still;
    });
  }
};

TEST_F(FestivalFlipWorld, AChopFromTheHudOpensTheTipsOnceFliesTwoParticlesAndLowersTheTree) {
  ASSERT_TRUE(Enter("fflip1")) << failure();
  const char* v2 = ViewName::CommonNewActivityView2;
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v2); }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return IconOf(v2) != nullptr; }));
  Tap(IconOf(v2)->GetView()->TextureLayout());
  CommonNewActivityView& window = Window();
  ASSERT_TRUE(RunUntil([&] { return window.IsOpen() && window.IsLoaded() && window.GetTabbar(); }));
  Tap(window.GetTabbar()->GetToggleOfTab(4)->view.get());
  auto* page = Shown<HewTreeRender>(v2, 4);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->actData && page->GetBar(); }));
  EXPECT_FLOAT_EQ(page->GetBar()->GetTargetPercent(), 62);
  Node* chop = page->GetWidgets().at("btn_k1").get();
  ASSERT_TRUE(Still(chop));
  ASSERT_TRUE(Sync());

  const size_t flights = EffectFlights();
  Tap(chop);
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqMidAutumnOp", 4, 1, 0); }));
  ASSERT_TRUE(RunUntil([] { return ExploreCtrl::Instance->explore_tip && ExploreCtrl::Instance->explore_tip->IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->actData && page->GetRecord()->actData->min_blood == 5800; }));
  EXPECT_FLOAT_EQ(page->GetBar()->GetTargetPercent(), 58);
  EXPECT_EQ(EffectFlights() - flights, 2u) << "two particles";
  // Another page's Info afterwards redraws without opening the tips again.
  ExploreCtrl::Instance->explore_tip->Close();
  ASSERT_TRUE(RunUntil([] { return !ExploreCtrl::Instance->explore_tip->IsOpen(); }));
  CommonNewActivityCtrl::Instance->SendActivityProtocol(v2, CommonNewActivityData::CommonTabType::LoginAward, 0);
  ASSERT_TRUE(Sync());
  Step();
  EXPECT_FALSE(ExploreCtrl::Instance->explore_tip->IsOpen());
  EXPECT_EQ(EffectFlights() - flights, 2u);
}

TEST_F(FestivalFlipWorld, ASmashOpensThePopupWhoseTenButtonAsksForRechargeWithTooFewHammers) {
  ASSERT_TRUE(Enter("fflip2")) << failure();
  const char* v10 = ViewName::CommonNewActivityView10;
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v10); }));
  ASSERT_TRUE(ViewManager::Instance->Open(v10, 5));
  auto* page = Shown<SmashedTggRender>(v10, 5);
  ASSERT_NE(page, nullptr);
  // The page may be built before the window's first answer: its rows come with the record.
  ASSERT_TRUE(RunUntil([&] { return page->GetEggLists().size() == 3; }));
  ListView& golds = *page->GetEggLists()[2];
  ASSERT_TRUE(RunUntil([&] { return golds.GetItemAt(1) != nullptr; }));
  ASSERT_TRUE(Still(golds.GetItemAt(1)->GetView()));
  ASSERT_TRUE(Sync());

  Tap(golds.GetItemAt(1)->GetView());
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqYuandanOpt", 5, 1, 1); }));
  ASSERT_TRUE(RunUntil([&] { return page->GetPopup() && page->GetPopup()->IsOpen() && page->GetPopup()->IsLoaded(); }));
  ASSERT_EQ(page->GetPopup()->GetRewardData().size(), 1u);
  EXPECT_EQ(page->GetPopup()->GetRewardData()[0]["id"].AsInt(), 33);
  const size_t before = SentCount("CSReqYuandanOpt");
  // Two gold hammers: the ten button leads to the recharge offer and sends nothing.
  page->GetPopup()->ClickTen();
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::ChargeFirst) || ViewManager::Instance->IsOpen(ViewName::Vip); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(SentCount("CSReqYuandanOpt"), before);
}

TEST_F(FestivalFlipWorld, AConfirmedFlipTurnsTheCardAndTheAnswerShowsItsReward) {
  ASSERT_TRUE(Enter("fflip3")) << failure();
  const char* v5 = ViewName::CommonNewActivityView5;
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v5); }));
  ASSERT_TRUE(ViewManager::Instance->Open(v5, 3));
  auto* page = Shown<TreasureFlopRender>(v5, 3);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(RunUntil([&] { return page->GetCards().size() == 6; }));
  FlopItemRender& card = *page->GetCards()[3];
  ASSERT_TRUE(Still(card.GetView()));
  ASSERT_TRUE(Sync());

  Tap(card.GetView());
  ASSERT_TRUE(RunUntil([&] { return page->GetAlert() && page->GetAlert()->IsOpen() && page->GetAlert()->GetWidget("btn_alert_ok"); }));
  EXPECT_FALSE(Sent("CSReqDragonGiftInfo", 3, 4, 0)) << "asked first";
  Node* ok = page->GetAlert()->GetWidget("btn_alert_ok");
  ASSERT_TRUE(Still(ok));
  Tap(ok);
  ASSERT_TRUE(RunUntil([&] { return page->isFloping; }));
  ASSERT_TRUE(RunUntil([&] { return Sent("CSReqDragonGiftInfo", 3, 4, 0); }));
  ASSERT_TRUE(RunUntil([&] { return card.IsShownTurned(); }));
  EXPECT_EQ(card.GetCell()->GetCellItem().item_id, 301);
  EXPECT_FALSE(card.GetBack()->isVisible());
  ASSERT_NE(card.GetCell()->special_effect(), nullptr) << "its reward's effect";
}

}  // namespace flip_world_test
