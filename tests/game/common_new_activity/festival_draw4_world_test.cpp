// The Christmas search, the gold rebate wheel and the fishing page against the devserver with the
// festival_draw4 scenario: host view 9 opens from its HUD icon, a search sends its pack and the
// warehouse request and its answer opens the rare-reward tips and flies one particle once (an Info
// for another page afterwards redraws without them), and a tap on an unreached milestone opens
// the reward preview; view 6's wheel turns to the scripted slot and collects at the turn's end, and
// a close mid-turn still collects; view 7's cast flies the stars, then collects, opens the
// catch and its log shows the crafted name as text.
#include <gtest/gtest.h>

#include <string>

#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/common/person_record_tip.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_christmas_halloween_pages.h"
#include "game/common_new_activity/festival_fishing_rebate_pages.h"
#include "game/effect/effect_ctrl.h"
#include "game/effect/effect_view.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace draw4_world_test {

using T = CommonNewActivityData::CommonTabType;

// Plays three festival pages as a player would, by tapping nodes in a running client and watching
// what the devserver receives and what the screen then shows. Each test enters with its own
// account, waits for its host view to be open, gets the page through Shown, and waits for a button
// to come to rest before tapping it. Effects arrive over later frames, so nearly every step polls
// with RunUntil instead of checking at once. The request counts build up during a test, so a
// second identical request is expected as a count of 2.
MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  // Null while the HUD or its icon bar is not there yet, so callers can poll this function.
  if (!v || !v->GetIconbar()) return nullptr;
  for (const auto* list : {&v->GetIconbar()->top1_list(), &v->GetIconbar()->top2_list()})
    for (MainUiIcon* i : *list)
      if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

// Joins the text of the parsed runs. Markup that the parser understands drops out, while escaped
// markup stays as readable characters, which is how the log test tells the two apart.
std::string PlainOf(const std::string& markup) {
  std::string s;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) s += r.text;
  return s;
}

class FestivalDraw4World : public WorldFixture {
 protected:
  // The whole field object is compared, so a message with one field more, fewer or different does
  // not count.
  size_t SentCount(const char* msg, int n_type, int p1, int p2) {
    size_t n = 0;
    for (const auto& m : Received(msg))
      if (m["fields"] == nlohmann::json{{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}) ++n;
    return n;
  }
  // Gives 0 before the effect view exists. Callers compare against an earlier reading, since other
  // flights may be under way.
  static size_t EffectFlights() {
    const EffectCtrl* e = EffectCtrl::Instance;
    return e && e->GetView() ? e->GetView()->GetFlights().size() : 0;
  }
  bool Enter(const std::string& account) {
    // Each step runs only if the one before it succeeded.
    return EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("festival_draw4")}) && PassWelcome() &&
           PassBetterHelmet();
  }
  CommonNewActivityView& Window() { return *CommonNewActivityCtrl::Instance->GetView(); }
  // Waits until the window stands on the tab and the page has both its widgets and a record, so
  // callers can use them at once. The render is looked up again on each poll because it may not
  // exist at first. Null comes back if the wait ends with the window closed, on another tab, or
  // with a render of another class.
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
  // A tap goes to a point on the screen, so a node still sliding in could be missed. Two polls in
  // a row must find the same centre; the first is compared with (-1, -1), so a node at (300, 200)
  // passes on the second poll at the earliest.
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

TEST_F(FestivalDraw4World, AChristmasSearchFromTheHudOpensTheTipsOnceAndAnUnreachedMilestonePreviews) {
  ASSERT_TRUE(Enter("fdraw41")) << failure();
  const char* v9 = ViewName::CommonNewActivityView9;
  // The activity has to be open in the client's data before the HUD is asked to lay out its icons
  // again.
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v9); }));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return IconOf(v9) != nullptr; }));
  Tap(IconOf(v9)->GetView()->TextureLayout());
  CommonNewActivityView& window = Window();
  ASSERT_TRUE(RunUntil([&] { return window.IsOpen() && window.IsLoaded() && window.GetTabbar(); }));
  Tap(window.GetTabbar()->GetToggleOfTab(3)->view.get());
  auto* page = Shown<ChristmasRender>(v9, 3);
  ASSERT_NE(page, nullptr);
  // The scenario starts this account at 75 searches, between milestones, and the grid is needed
  // further down.
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->nActorCount == 75 && page->GetGrid(); }));
  Node* search = page->GetWidgets().at("btn_search_1").get();
  ASSERT_TRUE(Still(search));
  ASSERT_TRUE(Sync());

  // Read before the tap, so the particle of this search falls in the difference.
  const size_t flights = EffectFlights();
  Tap(search);
  // One tap leads to two messages: the search itself and the request for the warehouse data.
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSReqChristmas", 3, 2, 1) == 1 && !Received("CSReturnWarehouseDataReq").empty(); }));
  ASSERT_TRUE(RunUntil([] { return ExploreCtrl::Instance->explore_tip && ExploreCtrl::Instance->explore_tip->IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->nActorCount == 76; }));
  EXPECT_EQ(EffectFlights() - flights, 1u) << "one particle for the first pack";
  // Closed by hand, so that finding it open later would mean it had been opened again.
  ExploreCtrl::Instance->explore_tip->Close();
  ASSERT_TRUE(RunUntil([] { return !ExploreCtrl::Instance->explore_tip->IsOpen(); }));
  CommonNewActivityCtrl::Instance->SendActivityProtocol(v9, T::LoginAward, 0);
  // The answer to the other page's request must have arrived and a frame must have run, or the
  // checks that nothing happened would pass too early.
  ASSERT_TRUE(Sync());
  Step();
  EXPECT_FALSE(ExploreCtrl::Instance->explore_tip->IsOpen()) << "another page's Info opens nothing again";
  EXPECT_EQ(EffectFlights() - flights, 1u);

  // Milestone 3 (100 searches) is not reached: its tap previews its rewards.
  BaseRender* third = page->GetGrid()->GetCell(2);
  // Cells count from 0, so cell 2 is the third milestone.
  ASSERT_NE(third, nullptr);
  Node* get = third->node_t_list.at("btn_get").get();
  ASSERT_TRUE(Still(get));
  Tap(get);
  LivenessPrizeView* preview = AchieveCtrl::Instance->liveness_prize_view.get();
  ASSERT_TRUE(RunUntil([&] { return preview->IsOpen(); }));
  EXPECT_EQ(preview->GetTitle(), "累计奖励预览");
  EXPECT_EQ(preview->GetOffset(), Vec2(160, 120));
  // With 76 searches of the 100 needed, the tap opens the preview and sends no request for
  // milestone 3.
  EXPECT_EQ(SentCount("CSReqChristmas", 3, 1, 3), 0u);
}

TEST_F(FestivalDraw4World, TheRebateWheelTurnsToTheScriptedSlotAndAClosingMidTurnStillCollects) {
  ASSERT_TRUE(Enter("fdraw42")) << failure();
  const char* v6 = ViewName::CommonNewActivityView6;
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v6); }));
  ASSERT_TRUE(ViewManager::Instance->Open(v6, 5));
  auto* page = Shown<YuanBaoRebateRender>(v6, 5);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(RunUntil([&] { return page->GetSlots().size() == 8; }));
  ASSERT_TRUE(Still(page->GetStartArea()));
  ASSERT_TRUE(Sync());

  Tap(page->GetStartArea());
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSGoodGiftReq", 7, 1, 0) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return page->IsTurning(); }));
  Advance(5.1);
  // Eight slots stand 45 degrees apart with slot 1 at 0, so slot 6 is at 5 * 45 = 225, after six
  // full turns (1800 + 360).
  EXPECT_NEAR(page->GetPointer()->getRotation(), 1800 + 360 + 225, 1e-3) << "slot 6";
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSGoodGiftReq", 7, 2, 0) == 1; }));
  // Index 5 is slot 6. It turns grey with the answer to the collect, not when the pointer stops.
  ASSERT_TRUE(RunUntil([&] { return page->GetSlots()[5]->GetImage()->isGray(); })) << "the collect's board";

  ASSERT_TRUE(Sync());
  Tap(page->GetStartArea());
  ASSERT_TRUE(RunUntil([&] { return page->IsTurning(); }));
  // Closed while the pointer still moves, so the collect cannot come from the end of the turn.
  ViewManager::Instance->Close(v6);
  // One collect from the first turn and one from the close.
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSGoodGiftReq", 7, 2, 0) == 2; })) << "the close collects";
  EXPECT_FALSE(page->IsTurning());
}

TEST_F(FestivalDraw4World, ACastFliesTheStarsThenCollectsOpensTheCatchAndTheLogShowsTheNameAsText) {
  ASSERT_TRUE(Enter("fdraw43")) << failure();
  const char* v7 = ViewName::CommonNewActivityView7;
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetIsOpen(v7); }));
  ASSERT_TRUE(ViewManager::Instance->Open(v7, 2));
  auto* page = Shown<GoFishingRender>(v7, 2);
  ASSERT_NE(page, nullptr);
  // Besides the 12 casts left, no animation may be running on the page when the cast is tapped.
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord()->nCanNum == 12 && !page->b_runAction; }));
  Node* one = page->GetWidgets().at("btn_fish_one").get();
  ASSERT_TRUE(Still(one));
  ASSERT_TRUE(Sync());

  Tap(one);
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSReqLuckyKoi", 2, 1, 1) == 1; }));
  // The stars fly 1.4 s (the page's own timing is the unit tests'); then the collect goes out.
  Advance(1.5);
  // The cast went out as (2, 1, 1); the collect differs in its middle number.
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSReqLuckyKoi", 2, 2, 1) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return page->GetPopup() && page->GetPopup()->IsOpen(); }));
  // A single cast brings a single reward.
  ASSERT_EQ(page->GetPopup()->GetRewardData().size(), 1u);
  page->GetPopup()->Close();

  Node* link = page->GetLogLink();
  ASSERT_TRUE(Still(link));
  Tap(link);
  // The tip's instance may not exist until the link is tapped, so it is tested before use.
  ASSERT_TRUE(RunUntil([] { return PersonRecordTip::Instance && PersonRecordTip::Instance->IsOpen(); }));
  EXPECT_EQ(PersonRecordTip::Instance->GetTitle(), "钓鱼记录");
  ASSERT_FALSE(PersonRecordTip::Instance->GetList().empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // player's name is written like button markup and has to come through the parser as plain
  // characters.
  EXPECT_EQ(PlainOf(PersonRecordTip::Instance->LineOf(PersonRecordTip::Instance->GetList()[0])).rfind("{btn;1;领奖;1;1}钓到了", 0), 0u);
}

}  // namespace draw4_world_test
