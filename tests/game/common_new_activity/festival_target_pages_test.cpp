// The page kit (claim looks, six cells, card placement, inner tabs, shapes, routes, closing the
// host, registration, strips) and the recharge and consumption target pages on their shipped
// layouts, fed through the real store: their records, red dots, claims and routes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/time/time_ctrl.h"
#include "game/common_new_activity/festival_target_pages.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {

// Short names for the server's three claim states. The flag lists below are written with them, one
// flag per config row in config order, so {A, U, U} means row 1 is taken and rows 2 and 3 are not.
constexpr int U = GameEnum::SERVER_UNRECEIVED;
constexpr int C = GameEnum::SERVER_CANRECEIVED;
constexpr int A = GameEnum::SERVER_ALREADYRECEIVED;

// Builds n rewards with consecutive ids starting at first_id; n = 0 gives an empty list. The tests
// that use it look at how many rewards there are, not at which items they name.
std::vector<AwardEntry> Awards(int n, int first_id = 23) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = first_id + k, .count = 1});
  return out;
}

// A config with one list of rows. by_day keeps its default here, unlike in ByDay, which sets it
// and fills days instead of rows.
template <class Row>
FestivalTargetDays<Row> Flat(std::vector<Row> rows) {
  FestivalTargetDays<Row> c;
  c.rows = std::move(rows);
  return c;
}
// A config with one list per open day. days[0] belongs to day 1, so with three lists an open day
// of 3 reads days[2].
template <class Row>
FestivalTargetDays<Row> ByDay(std::vector<std::vector<Row>> days) {
  FestivalTargetDays<Row> c;
  c.by_day = true;
  c.days = std::move(days);
  return c;
}

// The base fixture supplies storing, page making and the request sink. This class adds recording
// windows under the names the routes open, so a click that leads elsewhere is checked through
// IsOpen rather than through the real windows.
class TargetPages : public FestivalPageFixture {
 protected:
  const std::string kView1 = ViewName::CommonNewActivityView1;
  const std::string kView2 = ViewName::CommonNewActivityView2;
  const std::string kView8 = ViewName::CommonNewActivityView8;
  const std::string kView11 = ViewName::CommonNewActivityView11;
  const std::string kView16 = ViewName::CommonNewActivityView16;
  const std::string kView18 = ViewName::CommonNewActivityView18;
  const std::string kView20 = ViewName::CommonNewActivityView20;
  const std::string kView7 = ViewName::CommonNewActivityView7;

  TargetPages() {
    vip_ = std::make_unique<RecordingWindow>(ViewName::Vip);
    explore_window_ = std::make_unique<RecordingWindow>(ViewName::Explore);
    count_window_ = std::make_unique<RecordingWindow>(ViewName::SixOneTreasureCountGet);
  }

  // The view can be chosen so that one test can make a page on a view with nothing stored and
  // another on a view that has a record.
  DailyTotalRechargeRender* TotalRecharge(const std::string& view = ViewName::CommonNewActivityView16) {
    return Make<DailyTotalRechargeRender>(view, T::DailyTotalRecharge, "common_activity_ui_cfg", 12);
  }
  DailyConsumeRender* Consume(const std::string& view) {
    return Make<DailyConsumeRender>(view, T::DailyConsume, "common_activity_ui_cfg", 10);
  }
  // Makes every row of the list (one a frame) and returns them in display order.
  template <class Row>
  std::vector<Row*> Rows(ListView* list) {
    // Three rows need at least three frames, so the wait is the row count plus two to spare. A
    // null list runs one frame and returns no rows. A row of another class comes back as null in
    // its place, so the size alone does not prove the class.
    RunFrames(list ? list->GetCount() + 2 : 1);
    std::vector<Row*> out;
    for (int k = 1; list && k <= list->GetCount(); ++k) out.push_back(dynamic_cast<Row*>(list->GetItemAt(k)));
    return out;
  }

  std::unique_ptr<RecordingWindow> vip_, explore_window_, count_window_;
};

// ------------------------------------------------------------------------------ the kit

TEST_F(TargetPages, TheThreeClaimLooksByState) {
  // One row of expectations: the look and state going in, then what the button and the claimed
  // mark must show afterwards.
  struct Case {
    const char* look;
    const FestivalClaimLook& table;
    int state;
    bool shown;
    bool enabled;
    const char* title;  // null: unchanged
    bool glow;
    bool mark;
  };
  const Case cases[] = {
      {"target", festival_looks::TargetRow(), C, true, true, nullptr, true, false},
      {"target", festival_looks::TargetRow(), A, false, true, nullptr, false, true},
      {"target", festival_looks::TargetRow(), U, true, true, nullptr, false, false},
      {"titled row", festival_looks::TitledRow(), U, true, false, "未达成", false, false},
      {"titled row", festival_looks::TitledRow(), C, true, true, "领取奖励", true, false},
      {"titled row", festival_looks::TitledRow(), A, false, false, "", false, true},
      {"titled button", festival_looks::TitledButton(), U, true, true, "领取奖励", true, false},
      {"titled button", festival_looks::TitledButton(), A, true, false, "已领取", false, false},
  };
  for (const Case& c : cases) {
    // A new button and mark for each case, so that no title, glow or visibility carries over from
    // the previous one. The preset title "layout" tells a look that leaves the title alone (null
    // in the table) from one that clears it ("").
    auto button = Button::create();
    button->setTitleText("layout");
    auto mark = ImageView::create();
    ApplyClaimLook(c.table, c.state, button.get(), mark.get());
    const std::string what = std::string(c.look) + " in state " + std::to_string(c.state);
    EXPECT_EQ(button->isVisible(), c.shown) << what;
    EXPECT_EQ(button->isEnabled(), c.enabled) << what;
    EXPECT_EQ(button->getTitleText(), c.title ? c.title : "layout") << what;
    EXPECT_EQ(XUI::HasButtonEffect(button.get()), c.glow) << what;
    EXPECT_EQ(mark->isVisible(), c.mark) << what;
  }
  // The target row's images: "get" while claimable, "046" below target.
  EXPECT_EQ(*festival_looks::TargetRow().For(C).image, ResPath::GetFButtonImg("get"));
  EXPECT_EQ(*festival_looks::TargetRow().For(U).image, ResPath::GetFButtonImg("046"));
}

TEST_F(TargetPages, SixCellsAndCardPlacementByCount) {
  // The place in the outer list is the award count, and cells count from 1. Four awards give {2,
  // 4, 5, 6}: the upper row holds its middle cell only, and the lower row is full.
  const std::vector<std::vector<int>> cells = {{}, {1}, {1, 2}, {1, 2, 3}, {2, 4, 5, 6}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}};
  for (size_t n = 0; n < cells.size(); ++n) EXPECT_EQ(ArrangeSixCells(n), cells[n]) << n << " awards";
  // More awards than cells are cut to six instead of running past the grid.
  EXPECT_EQ(ArrangeSixCells(8).size(), 6u);

  struct Place {
    int cards;
    CardStripPlace place;
  };
  // Each pair is the gap between cards and whether the strip is centred. Two cards stand 65 apart
  // in the middle, three stand 3 apart from the start. No cards at all gets the same place as
  // three.
  for (const Place& p : {Place{1, {3, true}}, Place{2, {65, true}}, Place{3, {3, false}}, Place{4, {50, false}},
                         Place{0, {3, false}}})
    EXPECT_EQ(CardStripPlaceFor(p.cards), p.place) << p.cards << " cards";
}

TEST_F(TargetPages, InnerTabsDotOnlyWithTwoTabsAndKeepTheirSelection) {
  FestivalInnerTabs tabs;
  int shown = 0;
  // The callback writes to shown by reference, so the later check on it proves that a selection
  // reaches the page.
  tabs.Build(&stage(), {"一"}, {}, [&](int t) { shown = t; });
  tabs.SetDots({true});
  EXPECT_FALSE(tabs.GetBar()->GetRemindByIndex(1)) << "one tab shows no dot";

  // Building again on the same object replaces the bar. Tab 1 was selected before and still
  // exists, so it stays selected.
  tabs.Build(&stage(), {"一", "二", "三"}, {}, [&](int t) { shown = t; });
  EXPECT_EQ(tabs.Selected(), 1);
  tabs.SetDots({false, true, false});
  EXPECT_FALSE(tabs.GetBar()->GetRemindByIndex(1));
  EXPECT_TRUE(tabs.GetBar()->GetRemindByIndex(2));
  tabs.GetBar()->SelectIndex(3);
  // The callback gets the tab counted from 1, the same number SelectIndex takes.
  EXPECT_EQ(shown, 3);
  tabs.Build(&stage(), {"一", "二", "三"}, {}, [&](int t) { shown = t; });
  EXPECT_EQ(tabs.Selected(), 3) << "a tab that still exists stays selected";
  // Tab 3 is selected at this point and the new list has only two, so the old selection cannot be
  // kept.
  tabs.Build(&stage(), {"一", "二"}, {}, [&](int t) { shown = t; });
  EXPECT_EQ(tabs.Selected(), 1) << "a selected tab that went falls back to tab 1";
  // No names leaves no bar at all, so code that reaches for GetBar has to expect null when a
  // record brings no tabs.
  tabs.Build(&stage(), {}, {}, nullptr);
  EXPECT_EQ(tabs.GetBar(), nullptr);

  FestivalShape shape;
  // ShapeChanged both compares and remembers. The first call differs from the empty shape and
  // stores 2 cards, so the same question asked again answers false, and 3 cards answers true.
  // Calling it twice for one record would therefore lose the change.
  EXPECT_TRUE(ShapeChanged(shape, {.cards = 2}));
  EXPECT_FALSE(ShapeChanged(shape, {.cards = 2}));
  EXPECT_TRUE(ShapeChanged(shape, {.cards = 3}));
}

TEST_F(TargetPages, RoutesToSpendMoreAndClosingTheHost) {
  struct Route {
    int view;
    bool explore;
    int tab;
  };
  for (const Route& r : {Route{2, true, 0}, Route{4, false, TabIndex::common_new_tab_6}, Route{6, false, TabIndex::common_new_tab_10},
                         Route{8, false, TabIndex::common_new_tab_2}, Route{13, false, TabIndex::common_new_tab_4}}) {
    // Both windows are closed before every route; otherwise one opened by an earlier route would
    // still count as open and hide a wrong turn.
    explore_window_->SetOpen(false);
    count_window_->SetOpen(false);
    OpenSpendMore(FestivalViewName(r.view));
    EXPECT_EQ(explore_window_->IsOpen(), r.explore) << "view " << r.view;
    EXPECT_EQ(count_window_->IsOpen(), !r.explore) << "view " << r.view;
    // View 2 goes straight to the treasure hunt, so its tab of 0 is a filler and is not compared.
    if (!r.explore) {
      EXPECT_EQ(SpendMoreTab(r.view), r.tab) << "view " << r.view;
    }
  }

  // Two host windows are open at once, so that closing the host of a page on view 1 can be told
  // apart from closing every festival window.
  RecordingWindow v1(kView1), v2(kView2);
  v1.SetOpen(true);
  v2.SetOpen(true);
  FestivalTargetListRecord rec;
  Store(kView1, T::DailyConsume, rec, Flat<ConsumeTargetRow>({}));
  CloseHost(*Consume(kView1));
  EXPECT_FALSE(v1.IsOpen());
  EXPECT_TRUE(v2.IsOpen()) << "only the page's own host closes";
}

TEST_F(TargetPages, ASecondFactoryForAPageTypeIsRefused) {
  // k is this test's own set of kinds, so the attempted second registration is made on it and not
  // on the set other tests use.
  FestivalPageKinds k = FestivalPageKinds::Shipped();
  EXPECT_TRUE(k.Find(T::DailyConsume)->make_page) << "the shipped kinds carry the page";
  EXPECT_FALSE(RegisterFestivalPage<DailyChargeRender>(k, T::DailyConsume, "a second page"));
  // Making a page and casting it shows which factory is in place; the return value of the
  // registration alone would not prove that the old one was left untouched.
  const auto page = k.Find(T::DailyConsume)->make_page(kView1, T::DailyConsume, 1, {});
  EXPECT_NE(dynamic_cast<DailyConsumeRender*>(page.get()), nullptr) << "the first factory stays";
}

TEST_F(TargetPages, StripsSpreadTheirCellsOverFramesOverlapAndCentre) {
  const Rect area(0, 0, 600, 80);
  auto strip = MakeRewardStrip(&stage(), area, [] { return std::make_unique<BaseCell>(); },
                               {.gap = -5, .centred = true, .item_width = 80, .item_height = 80});
  strip->SetDataList(RewardValues(Awards(4)));
  // After one frame the strip must still be unfinished. The six frames that follow are more than
  // enough for the remaining cells.
  RunFrames(1);
  EXPECT_LE(strip->GetRenderCount(), 2u) << "one cell a frame (and the one measured)";
  RunFrames(6);
  ASSERT_EQ(strip->GetAllItems().size(), 4u);
  const float x1 = strip->GetItemAt(1)->GetView()->getPositionX(), x2 = strip->GetItemAt(2)->GetView()->getPositionX();
  // Cells are 80 wide with a gap of -5, so each starts 75 after the one before it.
  EXPECT_FLOAT_EQ(x2 - x1, 75) << "a negative gap overlaps the cells";
  // Four cells less three overlaps: 320 - 15 = 305. Centred in 600, the first cell starts at (600
  // - 305) / 2 = 147.5.
  const float width = 4 * 80 - 3 * 5;
  EXPECT_FLOAT_EQ(x1, (600 - width) / 2) << "a narrow strip stands in the middle";

  // With spread off, all four cells exist after a single frame. They must land exactly where the
  // spread strip put its own, so spreading changes the timing and not the layout.
  auto direct = MakeRewardStrip(&stage(), area, [] { return std::make_unique<BaseCell>(); },
                                {.gap = -5, .centred = true, .spread = false, .item_width = 80, .item_height = 80});
  direct->SetDataList(RewardValues(Awards(4)));
  RunFrames(1);
  for (int k = 1; k <= 4; ++k)
    EXPECT_FLOAT_EQ(direct->GetItemAt(k)->GetView()->getPositionX(), strip->GetItemAt(k)->GetView()->getPositionX());
  // The width comes from the item width passed in, not from the 80 the cells were made with: 4 *
  // 65 = 260.
  SizeStripToItems(*strip, 65, 80);
  EXPECT_FLOAT_EQ(strip->GetView()->getContentSize().width, 4 * 65) << "as wide as its items";
}

// ------------------------------------------------------------------------------ recharge pages

TEST_F(TargetPages, AccumulatedRechargeRowsStatesOrderAndClaims) {
  // No record yet: the total 0 and no rows.
  DailyTotalRechargeRender* empty = TotalRecharge(kView1);
  // Nothing is stored for view 1, yet the page must still have a list, so a host can show it
  // before the server's first answer.
  EXPECT_EQ(empty->GetList()->GetCount(), 0);
  EXPECT_EQ(Plain(Find<RichText>(empty->GetNodeList(), "rich_totalCharge_count")), "活动累计充值：0元宝");

  // Row 1 claimed, row 2 exactly at the total, row 3 above it.
  FestivalTargetListRecord rec{.total_recharge = 300, .flag_list = {A, U, U}};
  // The page works out what can be claimed from the total. Row 2 needs 300 and the total is 300,
  // so it becomes claimable although its flag says unreceived. Row 3 needs 500 and stays below
  // target. The dot counts claimable rows, here 1.
  Store(kView16, T::DailyTotalRecharge, rec, Flat<RechargeTargetRow>({{100, Awards(2)}, {300, Awards(1)}, {500, Awards(3)}}));
  EXPECT_EQ(Dot(kView16, T::DailyTotalRecharge), 1);
  DailyTotalRechargeRender* page = TotalRecharge();
  const auto rows = Rows<DailyTotalRechargeItemRender>(page->GetList());
  ASSERT_EQ(rows.size(), 3u);
  std::vector<int> order;
  for (auto* r : rows) order.push_back(r->GetData().AsObject<RechargeTargetItem>()->index);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1})) << "claimed last, else by config place";
  EXPECT_TRUE(XUI::HasButtonEffect(Find(rows[0]->node_t_list, "btn_draw")));
  EXPECT_FALSE(Find(rows[2]->node_t_list, "btn_draw")->isVisible());
  EXPECT_TRUE(Find(rows[2]->node_t_list, "img_already_draw")->isVisible());

  // The first row shown is config row 2, so a request carrying the display position 1 would claim
  // the wrong reward.
  rows[0]->OnClickBtnDraw();
  EXPECT_EQ(Requests(msg_type::CSDragonTreasureReq).back().p1, 2) << "a claim carries the config place";
  rows[1]->OnClickBtnDraw();
  EXPECT_TRUE(vip_->IsOpen()) << "a row below target leads to the recharge store";
  // Still one request, the one from the claim above: the click on a row below target sent nothing.
  EXPECT_EQ(Requests(msg_type::CSDragonTreasureReq).size(), 1u);
}

TEST_F(TargetPages, AccumulatedRechargeReadsTheOpenDaysList) {
  const auto days = ByDay<RechargeTargetRow>({{{10, Awards(1)}}, {{20, Awards(1)}}, {{30, Awards(1)}, {40, Awards(1)}}});
  struct Case {
    int open_day;
    std::vector<int64_t> needs;
  };
  // Day 4 lies past the last of the three lists and gives no rows. The daily consumption page
  // differs here, as it goes on showing its last list.
  for (const Case& c : {Case{3, {30, 40}}, Case{4, {}}, Case{1, {10}}}) {
    data().SetOpenDay(kView1, c.open_day);
    Store(kView1, T::DailyTotalRecharge, FestivalTargetListRecord{.total_recharge = 0, .flag_list = {}}, days);
    // The record is kept in a local because r points into it; every read builds a new record, and
    // a temporary one would be gone before the rows are read.
    const FestivalPageRecord built = Built(kView1, T::DailyTotalRecharge);
    const auto* r = built.As<DailyTotalRechargePageRecord>();
    std::vector<int64_t> needs;
    for (const auto& row : r->tAwardList) needs.push_back(row.needYB);
    EXPECT_EQ(needs, c.needs) << "open day " << c.open_day;
    if (!r->tAwardList.empty()) {
      // Place 1 is the first row of that day's own list: on day 3 the row needing 30 has index 1,
      // not 3.
      EXPECT_EQ(r->tAwardList.front().index, 1) << "indexed within the day's list";
    }
  }
}

TEST_F(TargetPages, DailyRechargeDaysButtonAndRoutes) {
  // Made before anything is stored: the page has to stand with a need of 0, no awards and the
  // unreceived state.
  DailyChargeRender* empty = Make<DailyChargeRender>(kView16, T::DailyRecharge, festival_target_ui::kTable, festival_target_ui::kDailyCharge);
  EXPECT_EQ(empty->GetRechargeNumber()->GetText(), "0");
  EXPECT_EQ(empty->GetAwardList()->GetCount(), 0);
  EXPECT_EQ(empty->GetRecord()->nStatus, U);
  EXPECT_EQ(HostLine(), "今日充值：0元宝");

  const DailyChargeConfig days = {{60, 600, Awards(2)}, {100, 1000, Awards(3)}};
  struct Case {
    std::vector<int32_t> flags;
    int64_t today;
    int64_t need;
    int state;
    int dot;
    const char* title;
  };
  // The page shows the first day not yet claimed. With flags {A, U} that is day 2, whose need is
  // 100: 100 recharged today reaches it, 99 does not. With {A, A} no day is left, so the last one
  // is shown, and its claimed flag wins although 500 is over the need.
  const Case cases[] = {
      {{A, U}, 100, 100, C, 1, "领取奖励"},  // day 2 reached exactly
      {{A, U}, 99, 100, U, 0, "前往充值"},   // below: the layout's title
      {{A, A}, 500, 100, A, 0, "已领取"},    // every day claimed: the last day
  };
  for (const Case& c : cases) {
    Store(kView16, T::DailyRecharge, FestivalDailyChargeRecord{c.flags, c.today}, days);
    EXPECT_EQ(Dot(kView16, T::DailyRecharge), c.dot);
    DailyChargeRender* page = Make<DailyChargeRender>(kView16, T::DailyRecharge, festival_target_ui::kTable, festival_target_ui::kDailyCharge);
    auto* btn = Find<Button>(page->GetNodeList(), "btn_recharge_draw");
    EXPECT_EQ(page->GetRecord()->nStatus, c.state);
    EXPECT_EQ(page->GetRechargeNumber()->GetText(), std::to_string(c.need));
    EXPECT_EQ(btn->getTitleText(), c.title);
    EXPECT_EQ(btn->isEnabled(), c.state != A);
    EXPECT_EQ(HostLine(), "今日充值：" + std::to_string(c.today) + "元宝");
    // The store window is closed and the sent requests are cleared, so each case is judged by its
    // own click alone.
    vip_->SetOpen(false);
    sink().ClearSent();
    page->OnClickDraw();
    // One click has three outcomes: claimable sends one request, unreceived opens the recharge
    // store, and claimed does neither.
    EXPECT_EQ(Requests(msg_type::CSDragonTreasureReq).size(), c.state == C ? 1u : 0u);
    EXPECT_EQ(vip_->IsOpen(), c.state == U) << "unreceived leads to recharging, claimed does nothing";
  }
}

TEST_F(TargetPages, RechargeGiftSpouseNeedsTheOwnThresholdAndKoiWithoutBlessings) {
  // The own reward needs 100 and the spouse's needs 50. With 80 recharged by the player and 200 by
  // the spouse, the spouse's part is met but the own one is not, so neither reward can be claimed.
  RechargeGiftConfig cfg{RechargeGiftReward{100, Awards(4)}, RechargeGiftReward{50, Awards(2)}};
  Store(kView20, T::RechargeGift, FestivalRechargeGiftRecord{80, 1, 200, 1}, cfg);
  EXPECT_EQ(Dot(kView20, T::RechargeGift), 0) << "the spouse's recharge alone claims nothing";
  auto* gift = Make<RechargeGiftRender>(kView20, T::RechargeGift, festival_target_ui::kTable, festival_target_ui::kRechargeGift);
  EXPECT_FALSE(XUI::HasButtonEffect(Find(gift->GetNodeList(), "btn_receive_2")));
  // Empties the hints gathered so far, so that the one counted below comes from this click.
  TakeHints();
  gift->OnClickSpouse();
  EXPECT_TRUE(Requests(msg_type::CSQixiActReq).empty());
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_NE(hints[0].second.find("50"), std::string::npos);

  // The own total now reaches 100 and its reward has status 2. The dot of 1 is therefore the
  // spouse's reward, which the same click now claims as number 2.
  Store(kView20, T::RechargeGift, FestivalRechargeGiftRecord{100, 2, 200, 1}, cfg);
  Redeliver(*gift);
  EXPECT_EQ(Dot(kView20, T::RechargeGift), 1);
  EXPECT_FALSE(Find<Button>(gift->GetNodeList(), "btn_receive_1")->isEnabled()) << "status 2 disables";
  gift->OnClickSpouse();
  EXPECT_EQ(Requests(msg_type::CSQixiActReq).back().p1, 2);

  // A total of 300 is well over the need of 100, but the count of blessings is 0, so there is no
  // dot and the button stays disabled.
  Store(kView7, T::KoiSendBless, FestivalKoiBlessRecord{0, 300}, KoiBlessConfig{100, Awards(2)});
  EXPECT_EQ(Dot(kView7, T::KoiSendBless), 0);
  auto* koi = Make<KoiSendBlessRender>(kView7, T::KoiSendBless, festival_target_ui::kTable, festival_target_ui::kKoiSendBless);
  EXPECT_FALSE(Find<Button>(koi->GetNodeList(), "btn_get")->isEnabled());
  EXPECT_EQ(koi->GetNeedNumber()->GetText(), "100");
}

// ------------------------------------------------------------------------------ consumption pages

TEST_F(TargetPages, DailyConsumptionOrderDotClaimAndRoutes) {
  // The total of 300 reaches all three rows and row 2 is already claimed, so rows 1 and 3 can be
  // claimed and the dot is 2.
  FestivalTargetListRecord rec{.total_recharge = 300, .flag_list = {U, A, U}};
  Store(kView1, T::DailyConsume, rec, Flat<ConsumeTargetRow>({{100, Awards(1)}, {200, Awards(1)}, {300, Awards(1)}}));
  EXPECT_EQ(Dot(kView1, T::DailyConsume), 2);
  DailyConsumeRender* page = Consume(kView1);
  EXPECT_EQ(HostLine(), "今日消费：300元宝");
  const auto rows = Rows<CommConsumeInfoListRender>(page->GetList());
  ASSERT_EQ(rows.size(), 3u);
  std::vector<int> order;
  for (auto* r : rows) order.push_back(r->GetData().AsObject<ConsumeTargetItem>()->index);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
  // The second row shown is config row 3, because the claimed row 2 was moved to the end; the
  // request must carry 3.
  rows[1]->OnClickBtn();
  EXPECT_EQ(Requests(msg_type::CSReqBackstageActTenOp).back().p1, 3);

  // Below target: view 2 opens the treasure hunt, view 8 the count window.
  for (const std::string& view : {kView2, kView8}) {
    Store(view, T::DailyConsume, FestivalTargetListRecord{0, {U}}, Flat<ConsumeTargetRow>({{100, Awards(1)}}));
    auto r = Rows<CommConsumeInfoListRender>(Consume(view)->GetList());
    ASSERT_EQ(r.size(), 1u);
    r[0]->OnClickBtn();
  }
  EXPECT_TRUE(explore_window_->IsOpen());
  EXPECT_TRUE(count_window_->IsOpen());

  // Past the last day list the last one shows.
  data().SetOpenDay(kView1, 9);
  // Two day lists and an open day of 9: the second list is used, with its two rows.
  Store(kView1, T::DailyConsume, rec, ByDay<ConsumeTargetRow>({{{10, Awards(1)}}, {{70, Awards(1)}, {80, Awards(1)}}}));
  EXPECT_EQ(Built(kView1, T::DailyConsume).As<DailyConsumePageRecord>()->tListConsume.size(), 2u);

  // The host empties the line at a tab switch; the page writes it again when shown.
  ClearHostLine();
  // The line is shared through the host, so a page cannot rely on what it wrote when it was made.
  // The record stored last still holds the total 300, so the same text must return.
  Redeliver(*page);
  EXPECT_EQ(HostLine(), "今日消费：300元宝");
}

TEST_F(TargetPages, ConsecutiveConsumptionTabsFollowTheRecord) {
  // The page is made on the default record (before any answer): no tabs, the today line "0".
  ContinueConsumeRender* page =
      Make<ContinueConsumeRender>(kView11, T::ContinueConsume, festival_target_ui::kTable, festival_target_ui::kContinueConsume);
  EXPECT_EQ(page->GetTabs().Count(), 0);
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_consume_num")), "0");

  // Seven days, the last with less than a day left: today is the last entry.
  data().SetEndTime(kView11, static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3 * 3600);
  // Each tier has its amount and then one award list per day. The number of these lists, not of
  // server flags, decides how many day rows a tab shows: three for tier 1, two for tier 2.
  const ContinueConsumeConfig tiers = {{100, {Awards(1), Awards(1), Awards(1)}}, {300, {Awards(2), Awards(2)}}};
  // Tier 1: day 1 claimable, day 3 without a flag (claimed); tier 2: day 2 claimable.
  Store(kView11, T::ContinueConsume, FestivalContinueConsumeRecord{{10, 20, 30, 40, 50, 60, 70}, {{C, U}, {U, C}}}, tiers);
  // One claimable day in each tier, counted together over both tabs.
  EXPECT_EQ(Dot(kView11, T::ContinueConsume), 2);
  // The page already exists, so the record reaches it as a flush does; it has to build tabs it did
  // not have when it was made.
  Redeliver(*page);
  EXPECT_EQ(page->GetTabs().Names(), (std::vector<std::string>{"每日消费100", "每日消费300"}))
      << "the first real record gives the tabs";
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_consume_num")), "70");
  EXPECT_TRUE(page->GetTabs().GetBar()->GetRemindByIndex(1));
  EXPECT_TRUE(page->GetTabs().GetBar()->GetRemindByIndex(2));
  auto rows = Rows<ContinueConsumeDayRender>(page->GetList());
  ASSERT_EQ(rows.size(), 3u);
  const auto* last = rows[2]->GetData().AsObject<ConsumeDayItem>();
  EXPECT_EQ(last->index, 3);
  EXPECT_EQ(last->flag, A) << "a day without a server flag reads as claimed";
  EXPECT_TRUE(Find(rows[2]->node_t_list, "img_draw")->isVisible());
  EXPECT_FALSE(Find<Button>(rows[1]->node_t_list, "btn_draw")->isEnabled());

  page->GetTabs().GetBar()->SelectIndex(2);
  // The rows are fetched again after the switch, since the earlier pointers belong to the first
  // tab's list. In tier 2 the second day is the claimable one and keeps its place behind day 1.
  rows = Rows<ContinueConsumeDayRender>(page->GetList());
  ASSERT_EQ(rows.size(), 2u);
  rows[1]->OnClickBtn();
  const auto sent = Requests(msg_type::CSReqSpringFestival);
  // An assertion that stops the test, because back() on an empty list of requests would be
  // undefined.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().p1, 2) << "the tier's tab";
  EXPECT_EQ(sent.back().p2, 2) << "the day";
  Redeliver(*page);
  EXPECT_EQ(page->GetTabs().Selected(), 2) << "the selected tab survives a record";

  // One tier: no dot even with a claimable day.
  Store(kView11, T::ContinueConsume, FestivalContinueConsumeRecord{{10}, {{C}}}, ContinueConsumeConfig{{100, {Awards(1)}}});
  Redeliver(*page);
  ASSERT_EQ(page->GetTabs().Count(), 1);
  EXPECT_FALSE(page->GetTabs().GetBar()->GetRemindByIndex(1));
}

TEST_F(TargetPages, BuyGiftCardsPlacementCellsAndPurchases) {
  // The last number of a pack is how often it may be bought. The first pack allows 2 and the
  // record below says 2, so it is bought out; the second allows 1 and has 0.
  const BuyGiftConfig packs = {{500, 100, 60, Awards(4), 2}, {800, 200, 120, Awards(3), 1}, {900, 300, 150, Awards(1), 1}};
  Store(kView18, T::TotalConsumeBuyGift, FestivalBuyGiftRecord{{2, 0}, 100}, packs);
  EXPECT_EQ(Dot(kView18, T::TotalConsumeBuyGift), 0) << "never a dot";
  auto* page = Make<TotalConsumeBuyGiftRender>(kView18, T::TotalConsumeBuyGift, festival_target_ui::kTable,
                                               festival_target_ui::kTotalConsumeBuyGift);
  auto cards = Rows<ConsumeItemRender>(page->GetList());
  // Three packs are configured but the record lists two counts, so the third gets no card. The
  // recharge gift page does the opposite and shows every configured pack.
  ASSERT_EQ(cards.size(), 2u) << "only the rows the server sent";
  // Two cards: 65 apart in the middle of the strip.
  const float x1 = cards[0]->GetView()->getPositionX(), x2 = cards[1]->GetView()->getPositionX();
  EXPECT_FLOAT_EQ(x2 - x1, cards[0]->GetContentSize().width + 65);
  // The two cards and their gap take (x2 - x1) plus one more card width; half of what is left of
  // the strip's 900 lies before the first card.
  EXPECT_FLOAT_EQ(x1, (900 - (x2 - x1) - cards[1]->GetContentSize().width) / 2);
  // Four awards leave the top corners empty; the card is bought out: the mark, no button.
  EXPECT_FALSE(cards[0]->GetGrid()->GetCell(0)->HasData());
  EXPECT_FALSE(cards[0]->GetGrid()->GetCell(2)->HasData());
  EXPECT_TRUE(cards[0]->GetGrid()->GetCell(1)->HasData());
  EXPECT_FALSE(Find(cards[0]->node_t_list, "btn_draw_btn")->isVisible());
  EXPECT_TRUE(Find(cards[0]->node_t_list, "img_draw")->isVisible());
  // Card 2 is bought before the total reaches its need: the server decides.
  cards[1]->OnClickBuy();
  EXPECT_EQ(Requests(msg_type::CSHuaShenActReq).back().p1, 2);
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_my_count")), "活动累计消费：100元宝");

  // A later record with three cards places them anew.
  Store(kView18, T::TotalConsumeBuyGift, FestivalBuyGiftRecord{{0, 0, 0}, 100}, packs);
  // The card count changes from two to three, so the same page must drop the centred place with
  // its gap of 65 for a start at 0 with a gap of 3. The old card pointers are replaced by the
  // fetch that follows.
  Redeliver(*page);
  cards = Rows<ConsumeItemRender>(page->GetList());
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_FLOAT_EQ(cards[0]->GetView()->getPositionX(), 0) << "three cards stand from the start";
  EXPECT_FLOAT_EQ(cards[1]->GetView()->getPositionX() - cards[0]->GetView()->getPositionX(),
                  cards[0]->GetContentSize().width + 3);
}

// ------------------------------------------------------------------------------ recharge tier cards

TEST_F(TargetPages, SingleRechargeCardsOrderClaimsLeftButtonAndDot) {
  const std::string kView15 = ViewName::CommonNewActivityView15;
  // Each amount is followed by how many claims it allows, 2 for the first and 1 for the others.
  // The entries below are keyed by config place from 1 and hold the completed recharges, then the
  // claims taken.
  const SingleRechargeConfig amounts = {{98, 2, Awards(4)}, {328, 1, Awards(3)}, {648, 1, Awards(5)}, {998, 1, Awards(1)}};
  struct Case {
    const char* what;
    std::map<int32_t, FestivalSingleRechargeEntry> entries;
    std::vector<int> order;  // cards by config place
    int dot;
  };
  const Case cases[] = {
      // Amount 4 has no entry: no card. Amount 1 has every claim taken: last.
      {"claimed out last", {{1, {2, 2}}, {2, {0, 0}}, {3, {1, 0}}}, {2, 3, 1}, 1},
      {"completed without claims left: no dot", {{1, {3, 2}}, {2, {0, 0}}}, {2, 1}, 0},
      {"nothing completed", {{1, {0, 0}}}, {1}, 0},
  };
  // In the first case amount 1 has 2 of 2 claims taken and goes last, while amounts 2 and 3 keep
  // config order although only 3 can be claimed. In the second, 3 recharges were completed but
  // both claims are gone, so the extra one raises no dot.
  for (const Case& c : cases) {
    Store(kView15, T::SingleRecharge, FestivalSingleRechargeRecord{c.entries}, amounts);
    EXPECT_EQ(Dot(kView15, T::SingleRecharge), c.dot) << c.what;
    const FestivalPageRecord built = Built(kView15, T::SingleRecharge);
    std::vector<int> order;
    for (const SingleRechargeCard& card : built.As<SingleRechargePageRecord>()->tChargeDataList) order.push_back(card.nIndex);
    EXPECT_EQ(order, c.order) << c.what;
  }

  // The cards drawn: claimed out disabled, completed glowing and sending, none completed opening
  // the store; a server counting more claims than allowed shows 0 left.
  Store(kView15, T::SingleRecharge, FestivalSingleRechargeRecord{{{1, {2, 3}}, {2, {0, 0}}, {3, {1, 0}}}}, amounts);
  // Amount 1 now has 3 claims taken of 2 allowed. The plain difference would be -1; the card shows
  // 0 and counts as claimed out, so it is again the last one.
  auto* page = Make<SingleRechargeRender>(kView15, T::SingleRecharge, festival_target_ui::kTable, festival_target_ui::kSingleRecharge);
  const auto cards = Rows<ChargeItemRender>(page->GetList());
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_FLOAT_EQ(cards[0]->GetView()->getPositionX(), 0) << "three cards stand from the start";
  // The cards stand in the order 2, 3, 1 by config place: the first has no completed recharge, the
  // second has one to claim and the third is used up.
  Button* open_store = Find<Button>(cards[0]->node_t_list, "btn_draw_btn");
  Button* claim = Find<Button>(cards[1]->node_t_list, "btn_draw_btn");
  Button* done = Find<Button>(cards[2]->node_t_list, "btn_draw_btn");
  EXPECT_TRUE(open_store->isEnabled());
  EXPECT_FALSE(XUI::HasButtonEffect(open_store));
  EXPECT_TRUE(claim->isEnabled());
  EXPECT_TRUE(XUI::HasButtonEffect(claim));
  EXPECT_FALSE(done->isEnabled());
  EXPECT_EQ(Plain(Find<RichText>(cards[2]->node_t_list, "rich_receive_count")), "剩余领取次数：0");
  EXPECT_EQ(cards[0]->GetNeedNumber()->GetText(), "328");
  cards[0]->OnClickBtnDraw();
  EXPECT_TRUE(vip_->IsOpen()) << "no completed recharge: the recharge store";
  cards[1]->OnClickBtnDraw();
  ASSERT_EQ(Requests(msg_type::CSChildrenDayReq).size(), 1u) << "the store road sends nothing";
  // The second card shown is config place 3, and that place is what the request carries.
  EXPECT_EQ(Requests(msg_type::CSChildrenDayReq).back().p1, 3);
}

TEST_F(TargetPages, RechargeBuyGiftShowsEveryPackAndBuysInEveryState) {
  const std::string kView21 = ViewName::CommonNewActivityView21;
  const BuyGiftConfig packs = {{500, 100, 60, Awards(4), 2}, {800, 200, 120, Awards(3), 1}};
  // The server lists only the first pack: the second is bought 0 times.
  Store(kView21, T::TotalRechargeBuyGift, FestivalBuyGiftRecord{{2}, 100}, packs);
  // Neither the bought-out pack nor the one still for sale raises a dot.
  EXPECT_EQ(Dot(kView21, T::TotalRechargeBuyGift), 0);
  auto* page = Make<TotalRechargeBuyGiftRender>(kView21, T::TotalRechargeBuyGift, festival_target_ui::kTable,
                                                festival_target_ui::kTotalConsumeBuyGift);
  const auto cards = Rows<TotalRechargeBuyGiftItemRender>(page->GetList());
  // One count from the server and two packs in the config still give two cards.
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_FALSE(Find(cards[0]->node_t_list, "btn_draw_btn")->isVisible()) << "limit 2 bought 2";
  EXPECT_TRUE(Find(cards[0]->node_t_list, "img_draw")->isVisible());
  EXPECT_TRUE(Find(cards[1]->node_t_list, "btn_draw_btn")->isVisible());
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_my_count")), "活动累计充值：100元宝");
  // The total of 100 is below the second pack's 200, yet the click sends the purchase instead of
  // holding it back.
  cards[1]->OnClickBuy();
  EXPECT_EQ(Requests(msg_type::CSSlmbActReq).back().p1, 2) << "sent below the pack's amount: the server decides";
}

TEST_F(TargetPages, ConsecutiveRechargeTodayByTheDaysLeftAndClaimsTierAndDay) {
  const std::vector<int64_t> week = {11, 22, 33, 44, 55, 66, 77};
  const ContinueConsumeConfig tiers = {{100, {Awards(1), Awards(1)}}, {300, {Awards(1), Awards(1)}}, {500, {Awards(1), Awards(2)}}};
  struct Case {
    int64_t left_seconds;
    int64_t today;
  };
  // Today's entry is found by counting back from the last one by whole days left. Six days and
  // five hours leave 6, so it is entry 7 - 6 = 1, worth 11; three hours leave 0, so it is entry 7,
  // worth 77. Eight days left lies before the first entry and gives 0.
  for (const Case& c : {Case{6 * 86400 + 5 * 3600, 11}, Case{3 * 3600, 77}, Case{8 * 86400, 0}}) {
    data().SetEndTime(kView1, static_cast<int64_t>(TimeCtrl::GetServerTime()) + c.left_seconds);
    Store(kView1, T::ContinueCharge, FestivalContinueConsumeRecord{week, {{U, U}, {U, U}, {U, C}}}, tiers);
    const FestivalPageRecord built = Built(kView1, T::ContinueCharge);
    EXPECT_EQ(built.As<ContinueChargePageRecord>()->nRechargeNum, c.today) << c.left_seconds << " s left";
  }
  // The last record stored in the loop has one claimable day, in tier 3.
  EXPECT_EQ(Dot(kView1, T::ContinueCharge), 1);
  auto* page = Make<ContinueChargeRender>(kView1, T::ContinueCharge, festival_target_ui::kTable, festival_target_ui::kContinueCharge);
  ASSERT_EQ(page->GetTabs().Count(), 3);
  EXPECT_EQ(page->GetTabs().Names().front(), "每日充值100");
  EXPECT_TRUE(page->GetTabs().GetBar()->GetRemindByIndex(3));
  // The claimable day is in tier 3, so its tab has to be chosen before the rows are read; the
  // first tab's rows would belong to the tier of 100.
  page->GetTabs().GetBar()->SelectIndex(3);
  const auto rows = Rows<ContinueChargeDayRender>(page->GetList());
  ASSERT_EQ(rows.size(), 2u);
  // Every day row shows the amount of its tier, 500 here, and not what was recharged on that day.
  EXPECT_EQ(Find<Label>(rows[1]->node_t_list, "yuanbao")->getString(), "500");
  rows[1]->OnClickBtn();
  const auto sent = Requests(msg_type::CSReqBackstageActTenOp);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().p1, 3) << "the tier";
  EXPECT_EQ(sent.back().p2, 2) << "the day";
}

}  // namespace
