// The carnival window headless with the real controller, model and window: the first open on
// the showcase tab with its tip line, countdown and the dots of reminders that changed while it
// was never shown; the ranking request on every pick of the ranking tab and never on an opening
// there; a flush to a hidden tab delivered once it shows; the countdown following the state and
// stopping at 0; the release. Then the claim pages: the login rows and claim, the daily button
// by its flag, the continuous days, the cumulative rows and the liveness tasks.
#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "cross_ran_king_host.h"
#include "game/common/act_enum.h"
#include "game/common/common_func.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "core/render_unit.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// The tests share these helpers: windows open through the manager, tabs change through the tabbar,
// and results are read back from widgets or from the requests recorded in the sink.
class CarnivalWindow : public CrossRanKingHost {
 protected:
  CrossRanKingView* Window() { return &view(); }
  // With std::nullopt the window chooses its own first tab. The extra frames let the pages build
  // before a test looks up widgets. A failed ASSERT here ends just this helper, so the calling
  // test runs on.
  void OpenAt(std::optional<int> tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossRanKingView, tab));
    RunFrames(6);
    ASSERT_TRUE(view().IsOpen());
  }
  // Selects through the tabbar, as a player would, while OpenAt goes through the view manager. The
  // ranking test depends on that difference, because a pick sends a request and an opening does
  // not.
  void Pick(int tab) {
    ASSERT_TRUE(view().GetTabbar());
    view().GetTabbar()->SelectIndex(tab);
    RunFrames(4);
  }
  // A node counts as shown when it and all its ancestors are visible, so a widget on a hidden tab
  // gives false even if its own flag is set. A name that finds no widget also gives false.
  bool Shown(const char* name) {
    Node* node = view().GetWidget(name);
    for (Node* n = node; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return node != nullptr;
  }
  // Joins the text of the elements in order and ignores their styling. A null node, or one that is
  // not a RichText, gives an empty string.
  static std::string RichOf(Node* node) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(node))
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
  std::string TimeText() { return RichOf(view().GetWidget("rich_common_remTime")); }
  // The countdown's words for `s` seconds left, as the shipped text reads them.
  static std::string TimeFor(int64_t s) {
    // Each unit is what remains after the larger one. 176461 seconds give 2 days, then 3661 / 3600
    // = 1 hour, then 61 / 60 = 1 minute and 1 second. Zero values are still written out, so 0
    // gives four zeros.
    const int64_t d = s / 86400, h = s % 86400 / 3600, m = s % 3600 / 60, sec = s % 60;
    return "活动剩余：" + std::to_string(d) + "天" + std::to_string(h) + "时" + std::to_string(m) + "分" +
           std::to_string(sec) + "秒";
  }
  // Finds a named node inside one list row, where the window's own GetWidget is not used. A null
  // row or an unknown name gives null, which Visible below accepts as not visible.
  static Node* In(BaseRender* r, const char* name) {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it != r->node_t_list.end() ? it->second.get() : nullptr;
  }
  static bool Visible(Node* n) { return n && n->isVisible(); }
  // Counts the recorded requests (type, index, 0) since the last ClearSent. A request with a
  // nonzero n_parm is left out, which is why the wishing tree tests have a counter of their own.
  size_t Asked(int32_t type, int32_t index = 0) {
    size_t n = 0;
    for (const CSCrossRanKingAct& a : sink().Sent<CSCrossRanKingAct>()) n += a.n_type == type && a.n_index == index && a.n_parm == 0;
    return n;
  }
};

// State and info arrive before the window exists, so the countdown and the dots must come from
// what was kept, not from an event the window heard itself.
TEST_F(CarnivalWindow, TheFirstOpenShowsTheShowcaseWithTipCountdownAndTheDotsKeptSinceStart) {
  PushState(1, kNow + 2 * 86400 + 3600 + 61);
  Push(AllTypes());  // login claimable, a cumulative row and a liveness task reached, draws left
  OpenAt(std::nullopt);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::cross_ran_king_show_reward);
  ASSERT_TRUE(view().GetTabbar());
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), TabIndex::cross_ran_king_show_reward);
  auto* tips = dynamic_cast<Label*>(view().GetWidget("lab_common_tips"));
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->getString(), Language::Instance->TextAt({"CrossRanKing", "ActivityTips", 1}));
  EXPECT_NEAR(static_cast<double>(view().GetRemainTime()), 2 * 86400 + 3600 + 61, 1);
  EXPECT_EQ(TimeText(), TimeFor(view().GetRemainTime()));
  // Two of the seven tabs must stay dark, so a window that lit every tab would fail as well as one
  // that lost the earlier reminders.
  const struct {
    int tab;
    bool dot;
  } dots[] = {{2, true}, {3, false}, {4, true}, {5, true}, {7, true}, {10, true}, {6, false}};
  for (const auto& d : dots) EXPECT_EQ(view().GetTabbar()->GetRemindByIndex(d.tab), d.dot) << "tab " << d.tab;

  Pick(TabIndex::cross_ran_king_login);
  // The label fetched on the first tab is read again here: the tip line is one common widget whose
  // text changes with the tab, entry 1 for the showcase and entry 2 for the login page.
  EXPECT_EQ(tips->getString(), Language::Instance->TextAt({"CrossRanKing", "ActivityTips", 2}));
}

// Requests are counted from the sink, first after an opening straight on the ranking tab, then
// after three picks.
TEST_F(CarnivalWindow, TheRankingTabAsksOnEveryPickAndNeverOnAnOpening) {
  OpenAt(TabIndex::cross_ran_king_charge_rank);
  EXPECT_EQ(Asked(5), 0u) << "opened there by other means";
  sink().ClearSent();
  // The ranking tab is already the current one, and picking it again must still ask. With the
  // third pick that makes two requests, and the login pick between them adds none.
  Pick(TabIndex::cross_ran_king_charge_rank);
  Pick(TabIndex::cross_ran_king_login);
  Pick(TabIndex::cross_ran_king_charge_rank);
  EXPECT_EQ(Asked(5), 2u);
  EXPECT_EQ(sink().Sent<CSCrossRanKingAct>().size(), 2u) << "no other request";
}

// The login page is opened first so that its button exists, then hidden by moving to another tab
// before the new flag arrives.
TEST_F(CarnivalWindow, AFlushToAHiddenTabWaitsUntilItShows) {
  OpenAt(TabIndex::cross_ran_king_login);
  Pick(TabIndex::cross_ran_king_daily_charge);
  auto* btn = dynamic_cast<Button*>(view().GetWidget("btn_login_getAward"));
  ASSERT_TRUE(btn);
  SCCrossRanKingInfo claimed;
  claimed.nType = 1;
  claimed.login_gift_fetch_flag = 1;
  Push(claimed);
  // This reads the button's own flag instead of Shown, which would be false on a hidden tab
  // whatever the refresh had done. A flag still set shows that the page has not been redrawn yet.
  EXPECT_TRUE(btn->isVisible()) << "the login tab is hidden: its refresh waits";
  // Coming back delivers the waiting refresh, so the claimed flag now hides the button and brings
  // up the label.
  Pick(TabIndex::cross_ran_king_login);
  EXPECT_FALSE(btn->isVisible());
  EXPECT_TRUE(Shown("txt_ylq"));
}

// One window is kept open while the end moves later, then earlier, then passes. The steps build on
// each other, since the clock is never set back.
TEST_F(CarnivalWindow, TheCountdownFollowsTheStateAndStopsAtZero) {
  // The clock moves a little with every frame: the counts are checked to the second.
  PushState(1, kNow + 10);
  OpenAt(std::nullopt);
  EXPECT_NEAR(static_cast<double>(view().GetRemainTime()), 10, 1);
  Advance(3);
  EXPECT_NEAR(static_cast<double>(view().GetRemainTime()), 7, 1);
  // A later state moves the end: the next tick follows it.
  PushState(1, kNow + 500);
  Advance(1);
  // Four seconds have passed since kNow, 3 and then 1, so an end at kNow + 500 leaves 496.
  EXPECT_NEAR(static_cast<double>(view().GetRemainTime()), 496, 1);
  EXPECT_EQ(TimeText(), TimeFor(view().GetRemainTime()));
  // About 2 seconds remain to this new end, and advancing 5 runs past it. The count must be held
  // at 0 and not go to about -3.
  PushState(1, kNow + 6);
  Advance(5);
  EXPECT_EQ(view().GetRemainTime(), 0);
  EXPECT_EQ(TimeText(), TimeFor(0)) << "never below 0";
  // Further time after the end must not move the count either.
  Advance(3);
  EXPECT_EQ(view().GetRemainTime(), 0);

  // The release ends the timer, resets the count and runs every page's release.
  Pick(TabIndex::cross_ran_king_login);
  // Both pages are visited so that their lists exist. The two assertions below make sure that the
  // null checks after the release prove something.
  Pick(TabIndex::cross_ran_king_liveness);
  ASSERT_TRUE(view().GetLoginUpperList());
  ASSERT_TRUE(view().GetLivenessList());
  view().Release();
  EXPECT_FALSE(view().IsTicking());
  EXPECT_EQ(view().GetRemainTime(), 0);
  EXPECT_FALSE(view().GetTabbar());
  EXPECT_FALSE(view().GetLoginUpperList());
  EXPECT_FALSE(view().GetLivenessList());
}

// ---- the claim pages

TEST_F(CarnivalWindow, TheLoginPageSplitsItsRowsAndClaimsUntilClaimed) {
  Push(AllTypes());
  OpenAt(TabIndex::cross_ran_king_login);
  // Reads the award ids in list order, so the comparisons below check the order as well as which
  // row an award went to.
  auto ids = [](ListView* l) {
    std::vector<int> out;
    for (const ViewValue& v : l->GetDataList()) out.push_back(v.AsObject<CommonFunc::AwardData>()->id);
    return out;
  };
  ASSERT_TRUE(view().GetLoginUpperList() && view().GetLoginLowerList());
  // The first and third of the configured awards go to the upper row, and the other four keep
  // their order in the lower one.
  EXPECT_EQ(ids(view().GetLoginUpperList()), (std::vector<int>{101, 103}));
  EXPECT_EQ(ids(view().GetLoginLowerList()), (std::vector<int>{102, 104, 105, 106}));
  auto* btn = dynamic_cast<Button*>(view().GetWidget("btn_login_getAward"));
  ASSERT_TRUE(btn);
  EXPECT_TRUE(btn->isVisible());
  EXPECT_TRUE(XUI::HasButtonEffect(btn));
  EXPECT_FALSE(Shown("txt_ylq"));
  sink().ClearSent();
  TapNode(btn);
  RunFrames(2);
  // The claim goes out as (1, 0, 0), exactly once for the tap.
  EXPECT_EQ(Asked(1), 1u);
  SCCrossRanKingInfo claimed;
  claimed.nType = 1;
  claimed.login_gift_fetch_flag = 1;
  Push(claimed, 3);
  EXPECT_FALSE(btn->isVisible());
  EXPECT_TRUE(Shown("txt_ylq"));
}

// One button has three meanings by its flag: 0 leads to the store, 1 claims, and 2 is finished.
// The loop pushes each flag to the same open window, so every case also checks the change from the
// one before.
TEST_F(CarnivalWindow, TheDailyButtonByItsFlag) {
  OpenAt(TabIndex::cross_ran_king_daily_charge);
  auto* btn = dynamic_cast<Button*>(view().GetWidget("btn_recharge_draw"));
  ASSERT_TRUE(btn);
  ASSERT_TRUE(view().GetDailyRechargeList());
  EXPECT_EQ(view().GetDailyRechargeList()->GetCount(), 3);
  // Three cells with two gaps of 5 between them: the width follows the number of awards and has no
  // gap after the last.
  EXPECT_FLOAT_EQ(view().GetDailyRechargeList()->GetView()->getContentSize().width, 3 * BaseCell::kSize + 2 * 5)
      << "sized to its three awards";
  // The title is taken before any flag has been pushed, because for flag 0 the button is expected
  // to carry the layout's own words.
  const std::string laid_out = btn->getTitleText();
  const struct {
    int32_t flag;
    bool enabled, effect;
    std::string title;
    size_t claims, stores;
  } cases[] = {
      {0, true, false, laid_out, 0, 1},
      {1, true, true, Language::Instance->Text("Common", "LingQuJiangLi"), 1, 0},
      {2, false, false, Language::Instance->Text("Common", "YiLingQu"), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    SCCrossRanKingInfo m;
    m.nType = 2;
    m.daily_recharge_fetch_flag = c.flag;
    Push(m, 3);
    EXPECT_EQ(btn->isEnabled(), c.enabled);
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.effect);
    EXPECT_EQ(btn->getTitleText(), c.title);
    sink().ClearSent();
    // The store window lives as long as the fixture, so its record is emptied for each case or an
    // opening from flag 0 would be counted again.
    store().opened_tabs.clear();
    // The handler is called directly, not by a tap, so that flag 2 is tested too: even past the
    // disabled button it must neither claim nor open the store.
    view().DrawDailyRechargeAward();
    RunFrames(1);
    EXPECT_EQ(Asked(2), c.claims);
    EXPECT_EQ(store().opened_tabs.size(), c.stores);
    if (c.stores) EXPECT_EQ(store().opened_tabs[0], TabIndex::vip_Charge);
  }
}

// The continuous days are claimable just on the day reached: earlier unclaimed days and later ones
// keep a disabled button.
TEST_F(CarnivalWindow, OnlyTheCurrentContinuousDayIsLive) {
  SCCrossRanKingInfo m;
  m.nType = 3;
  m.cur_get_day = 1;
  m.cur_charge_day = 3;  // days 2 and 3 reached, day 2 unclaimed but past
  Push(m);
  OpenAt(TabIndex::cross_ran_king_continue_charge);
  ListView* list = view().GetContinueChargeList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 5);
  const struct {
    int day;
    // Day 1 is claimed and shows its image instead of a button. Day 2 was reached but has passed,
    // day 3 is the current charge day, and day 4 is still ahead. Only day 3 is enabled and glows.
    bool button, enabled, done;
  } days[] = {{1, false, false, true}, {2, true, false, false}, {3, true, true, false}, {4, true, false, false}};
  for (const auto& d : days) {
    // List items count from 1, so the day number serves as the item number.
    BaseRender* row = list->GetItemAt(d.day);
    ASSERT_TRUE(row) << d.day;
    Node* btn = In(row, "btn_continu_draw");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->isVisible(), d.button) << d.day;
    if (auto* b = dynamic_cast<Button*>(btn)) EXPECT_EQ(b->isEnabled(), d.enabled) << d.day;
    EXPECT_EQ(XUI::HasButtonEffect(btn), d.enabled) << d.day;
    EXPECT_EQ(Visible(In(row, "img_continu_draw")), d.done) << d.day;
  }
  // The small table asks d * 100 for day d, so day 3 reads 300.
  EXPECT_EQ(dynamic_cast<Label*>(In(list->GetItemAt(3), "lab_yuanbao"))->getString(), "300");
  sink().ClearSent();
  TapNode(In(list->GetItemAt(3), "btn_continu_draw"));
  RunFrames(2);
  EXPECT_EQ(Asked(3), 1u) << "(3, 0, 0): the day is not sent";
}

TEST_F(CarnivalWindow, CumulativeRowsClaimOrLeadToTheStore) {
  SCCrossRanKingInfo m;
  m.nType = 4;
  // A total of 600 against thresholds of 100, 500 and 1000, with row 1 claimed, gives one row in
  // each state: claimed, reached and ahead.
  m.data_recharge = {600, {1}};
  Push(m);
  OpenAt(TabIndex::cross_ran_king_total_recharge);
  RunFrames(4);  // rows are made over several frames
  ListView* list = view().GetTotalChargeList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_NE(RichOf(view().GetWidget("rich_totalCharge_count")).find("600"), std::string::npos);
  BaseRender* claimed = list->GetItemAt(1);
  BaseRender* reached = list->GetItemAt(2);
  BaseRender* ahead = list->GetItemAt(3);
  ASSERT_TRUE(claimed && reached && ahead);
  EXPECT_FALSE(Visible(In(claimed, "btn_draw")));
  EXPECT_TRUE(Visible(In(claimed, "img_already_draw")));
  // The glow tells the two unclaimed rows apart: the reached one has it, the one ahead does not.
  EXPECT_TRUE(XUI::HasButtonEffect(In(reached, "btn_draw")));
  EXPECT_FALSE(XUI::HasButtonEffect(In(ahead, "btn_draw")));
  EXPECT_FALSE(Visible(In(ahead, "img_already_draw")));
  sink().ClearSent();
  TapNode(In(reached, "btn_draw"));
  TapNode(In(ahead, "btn_draw"));
  RunFrames(2);
  EXPECT_EQ(Asked(4, 2), 1u);
  // Both rows were tapped but one request went out, so the row ahead sent nothing and took the
  // other path, to the store.
  EXPECT_EQ(sink().Sent<CSCrossRanKingAct>().size(), 1u);
  ASSERT_EQ(store().opened_tabs.size(), 1u) << "the unreached row opens the store window";
  EXPECT_EQ(store().opened_tabs[0], TabIndex::vip_Charge);
}

TEST_F(CarnivalWindow, LivenessTasksByTheirFlags) {
  SCCrossRanKingInfo m;
  m.nType = 9;
  // Against the table's targets of 30, 60 and 90, task 1 is reached and unclaimed, task 2 is
  // short, and task 3 is exactly at its target but already claimed.
  m.data_liveness = std::vector<CrossRanKingLivenessTask>{{1, 40, 0}, {2, 10, 0}, {3, 90, 1}};
  Push(m);
  OpenAt(TabIndex::cross_ran_king_liveness);
  RunFrames(4);
  ListView* list = view().GetLivenessList();
  ASSERT_TRUE(list);
  // The table has four tasks and the message three: the list follows the records received.
  ASSERT_EQ(list->GetCount(), 3);
  BaseRender* can = list->GetItemAt(1);
  BaseRender* short_of = list->GetItemAt(2);
  BaseRender* claimed = list->GetItemAt(3);
  ASSERT_TRUE(can && short_of && claimed);
  // The brackets hold the progress first, then the target, and progress beyond the target is not
  // cut down to 30.
  EXPECT_EQ(RichOf(In(can, "rich_task_name")), "每日登录游戏（40/30）");
  EXPECT_TRUE(XUI::HasButtonEffect(In(can, "btn_draw")));
  // A task short of its target keeps its button, without the glow, and the tap on it further down
  // must send nothing.
  EXPECT_TRUE(Visible(In(short_of, "btn_draw")));
  EXPECT_FALSE(XUI::HasButtonEffect(In(short_of, "btn_draw")));
  EXPECT_FALSE(Visible(In(claimed, "btn_draw"))) << "at its target but claimed";
  EXPECT_TRUE(Visible(In(claimed, "img_already_draw")));
  sink().ClearSent();
  TapNode(In(can, "btn_draw"));
  TapNode(In(short_of, "btn_draw"));
  RunFrames(2);
  EXPECT_EQ(Asked(9, 1), 1u);
  EXPECT_EQ(sink().Sent<CSCrossRanKingAct>().size(), 1u) << "only a claimable task claims";
}

}  // namespace

// The ranking page: the first place, the places and bands below, the own lines and the showcase
// items, for an empty ranking, a held one with a crafted name, and tables of one and four rows.
class CarnivalRankingPage : public CarnivalWindow {
 protected:
  // Puts a changed copy in place of the shared table, which is const and so cannot be edited. An
  // open page is not told, so a Ranking push has to follow for it to show the new rows.
  void Table(std::vector<CrossRankRow> rows) {
    CrossGoldRankActTable t = SmallTable();
    t.CrossChargeRankCfg.rankList = std::move(rows);
    CrossGoldRankActConfig = std::make_shared<const CrossGoldRankActTable>(std::move(t));
  }
  // Sends only the ranking part, as type 5: the ranked entries and the role's own amount. Passing
  // no entries empties the ranking.
  void Ranking(std::vector<CrossRanKingRankEntry> ranked, int64_t mine) {
    SCCrossRanKingInfo m;
    m.nType = 5;
    m.consume_rank_list = {std::move(ranked), mine, 0};
    Push(m);
  }
  std::string Own(const char* name) { return RichOf(view().GetWidget(name)); }
  // Rows are built over several frames, so this waits for the item before casting. Item 1 is the
  // table's second row, because the first place has its own area. The result is null if the row
  // never appears, and callers must check it.
  CrossRanKingRankingRender* Row(int item) {
    ListView* list = view().GetRankList();
    RunUntil([&] { return list->GetItemAt(item) != nullptr; }, 5);
    return dynamic_cast<CrossRanKingRankingRender*>(list->GetItemAt(item));
  }
  static const std::vector<CrossRankRow> kFourRows;
};

// Row 1 holds two awards and the others one each, so an award count shows which row was used. The
// last row is a band covering places 4 to 10.
const std::vector<CrossRankRow> CarnivalRankingPage::kFourRows = {
    {1000, 1, 1, Awards({501, 511})}, {500, 2, 2, Awards({502})}, {400, 3, 3, Awards({503})}, {100, 4, 10, Awards({504})}};

TEST_F(CarnivalRankingPage, AnEmptyRankingShowsThresholdsBandsAndUnranked) {
  Table(kFourRows);
  OpenAt(TabIndex::cross_ran_king_charge_rank);
  Ranking({}, 0);
  EXPECT_FALSE(Shown("img_head"));
  EXPECT_NE(RichOf(view().GetWidget("rich_first_name")).find("虚位以待"), std::string::npos);
  EXPECT_NE(RichOf(view().GetWidget("rich_first_hint")).find("1000"), std::string::npos);
  EXPECT_FLOAT_EQ(view().GetWidget("rich_first_name")->getPosition().y, 232) << "the name line makes room for the hint";
  EXPECT_EQ(view().GetRankFirstList()->GetCount(), 2) << "row 1's awards";
  // Four table rows less the first place leave three items.
  ASSERT_EQ(view().GetRankList()->GetCount(), 3);
  // The three items use different nodes: place 2 swaps rich_name for the hint, place 3 swaps
  // rich_four_name for it, and the band shows its range in rich_four_name without a place image.
  struct Case {
    int item;
    const char* shown;
    const char* hidden;
    std::string text;
  } cases[] = {
      {1, "rich_hint", "rich_name", "500"},
      {2, "rich_hint", "rich_four_name", "400"},
      {3, "rich_four_name", "img_ranking", "第4-10名"},
  };
  for (const Case& c : cases) {
    CrossRanKingRankingRender* r = Row(c.item);
    ASSERT_TRUE(r) << c.item;
    EXPECT_TRUE(Visible(In(r, c.shown))) << c.item;
    EXPECT_FALSE(Visible(In(r, c.hidden))) << c.item;
    EXPECT_NE(RichOf(In(r, c.shown)).find(c.text), std::string::npos) << c.item << ": " << RichOf(In(r, c.shown));
    EXPECT_EQ(r->GetAwardList()->GetCount(), 1) << c.item;
  }
  EXPECT_EQ(Own("rich_myRank"), "未上榜");
  EXPECT_EQ(Own("rich_rank_total_num"), "0");
  // The cells are stored from 0 and the text entries are keyed from 1, hence the k - 1 below.
  ASSERT_EQ(view().GetRankShowCells().size(), 2u) << "the two showcase items";
  for (int k = 1; k <= 2; ++k)
    EXPECT_EQ(view().GetRankShowCells()[static_cast<size_t>(k - 1)]->GetCellItem().item_id,
              Language::Instance->IntAt({"CrossRanKing", "RankShowItemId", k, "id"}))
        << k;
}

TEST_F(CarnivalRankingPage, AHeldPlaceShowsItsHolderAsTextAndAnUnrankedAmountStillShows) {
  Table(kFourRows);
  OpenAt(TabIndex::cross_ran_king_charge_rank);
  // The braces look like the rich text's link markup. Getting the same string back shows that the
  // name was not parsed into elements.
  const std::string crafted = "{link;1;x}甲";
  // The role's own 300 is above the 100 of the band for places 4 to 10, yet an amount alone gives
  // no rank.
  Ranking({{7, crafted, 1500, 1, 2}, {8, "乙", 600, 0, 1}}, 300);
  EXPECT_TRUE(Shown("img_head"));
  EXPECT_EQ(RichOf(view().GetWidget("rich_first_name")), crafted) << "the name's markup shows as text";
  EXPECT_EQ(RichOf(view().GetWidget("rich_first_hint")), "");
  CrossRanKingRankingRender* second = Row(1);
  ASSERT_TRUE(second);
  EXPECT_TRUE(Visible(In(second, "rich_name")));
  EXPECT_EQ(RichOf(In(second, "rich_name")), "乙");
  EXPECT_EQ(Own("rich_rank_total_num"), "300");
  EXPECT_EQ(Own("rich_myRank"), "未上榜") << "recharged, but not among the ranked";

  // The window stays open while the table shrinks to one row. The push after it makes the page
  // rebuild: the lower list must empty while the first place keeps its two awards.
  Table({kFourRows.front()});
  Ranking({}, 0);
  EXPECT_EQ(view().GetRankList()->GetCount(), 0) << "a table of one row has no rows below";
  EXPECT_EQ(view().GetRankFirstList()->GetCount(), 2);
}

// The showcase page: the showcase awards once, the drum button hidden, and the character in the
// showcase look by the role's sex (the look's lists hold one entry per sex).
TEST_F(CarnivalWindow, TheShowcaseDressesTheCharacterByTheRolesSex) {
  for (int sex : {0, 1}) {
    // The attribute is set before the opening, as the figure is dressed while the page is built.
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, sex);
    OpenAt(TabIndex::cross_ran_king_show_reward);
    EXPECT_FALSE(Shown("btn_show_drum"));
    ASSERT_TRUE(view().GetShowList());
    EXPECT_EQ(view().GetShowList()->GetCount(),
              static_cast<int>(Language::Instance->CountAt({"CrossRanKing", "ClientShow", "roleClintShow"})));
    RoleDisplay* figure = view().GetShowRole();
    ASSERT_TRUE(figure);
    // The role's sex is 0 or 1 and the text lists count from 1, so sex 0 reads entry 1 and sex 1
    // reads entry 2. The title has a single entry for both.
    const int entry = sex + 1;
    ASSERT_TRUE(figure->GetWeapon());
    EXPECT_EQ(figure->GetWeapon()->GetModelId(), Language::Instance->IntAt({"CrossRanKing", "ClientShow", "wuqi", entry})) << sex;
    EXPECT_EQ(figure->GetBody()->GetModelId(), Language::Instance->IntAt({"CrossRanKing", "ClientShow", "role", entry})) << sex;
    EXPECT_EQ(figure->GetTitle()->GetTitleId(), Language::Instance->IntAt({"CrossRanKing", "ClientShow", "title"}));
    view().Close();
    // Closing is followed by a release so that the second pass builds its figure from nothing and
    // does not meet the first one.
    view().Release();
    RunFrames(2);
  }
}

// The two shop pages: the day's gift slots with the tier each offers, and the mystery shop's goods
// with their count left, over a small table of day ranges and goods.
class CarnivalShopPages : public CarnivalWindow {
 protected:
  // The host's constructor has already installed the small table. This replaces it before any
  // window opens, adding the gift ranges and a third good.
  CarnivalShopPages() {
    CrossGoldRankActTable t = SmallTable();
    auto tier = [](int price, int item) { return SurpriseTier{price, Awards({item})}; };
    // Each row is a first day, a last day and its slots, and each slot is a list of tiers. The two
    // ranges share day 3 so that a test can tell which one is used.
    t.DailySurprisedCfg = {{1, 3, {{tier(6, 901), tier(30, 902), tier(68, 903)}, {tier(98, 911)}}},
                           {3, 5, {{tier(1, 921)}, {tier(2, 922)}, {tier(3, 923)}}}};
    // The fields not set here keep their defaults, which leaves this good without a purchase
    // limit, unlike the two from the small table.
    ShenMiShopRow unlimited;
    unlimited.index = 3;
    unlimited.item = Awards({703});
    unlimited.price = 30;
    t.ShenMiShopCfg.push_back(unlimited);
    CrossGoldRankActConfig = std::make_shared<const CrossGoldRankActTable>(std::move(t));
  }
  // Sends the day and both purchase lists in one message of type 0. Each record is a slot or good
  // number with the count bought, so an empty list means that nothing has been bought.
  void State(int32_t day, std::vector<CrossRanKingBought> discounts, std::vector<CrossRanKingBought> goods) {
    SCCrossRanKingInfo m;
    m.nType = 0;
    m.nOpenDay = day;
    m.discounts_count_list = std::move(discounts);
    m.limit_shop_list = std::move(goods);
    Push(m);
  }
  // Waits until item i has been built, then casts it to the wanted renderer. It gives null if the
  // item never appears or is of another type.
  template <class R>
  R* Item(ListView* list, int i) {
    RunUntil([&] { return list->GetItemAt(i) != nullptr; }, 5);
    return dynamic_cast<R*>(list->GetItemAt(i));
  }
  // Gives 0 when the item shows no award, a value that no award in these tables has.
  static int FirstAward(CrossRanKingViewShopRender* r) {
    const auto& cells = r->GetAwardList()->GetDataList();
    const auto* a = cells.empty() ? nullptr : cells.front().AsObject<CommonFunc::AwardData>();
    return a ? a->id : 0;
  }
};

TEST_F(CarnivalShopPages, TheDaysSlotsOfferTheirNextTierUntilSoldOut) {
  // Slot 1 has three tiers and three purchases, so no next tier is left: it stays on the last one,
  // 903 at 68, marked sold out.
  State(2, {{1, 3}}, {});
  OpenAt(TabIndex::cross_ran_king_discounts);
  ListView* list = view().GetDiscountsList();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 2) << "the 1-3 row's slots on day 2";
  struct Case {
    int slot;
    int award;
    std::string price;
    bool sold_out;
  } cases[] = {{1, 903, "68", true}, {2, 911, "98", false}};  // slot 2 has no purchase record: tier 1
  for (const Case& c : cases) {
    auto* r = Item<CrossRanKingViewShopRender>(list, c.slot);
    ASSERT_TRUE(r) << c.slot;
    EXPECT_EQ(FirstAward(r), c.award) << c.slot;
    EXPECT_EQ(RichOf(In(r, "rich_price")), c.price) << c.slot;
    EXPECT_EQ(Visible(In(r, "img_no")), c.sold_out) << c.slot;
    EXPECT_EQ(Visible(In(r, "btn_buy")), !c.sold_out) << c.slot;
  }
  sink().ClearSent();
  XUI::SimulateClick(In(Item<CrossRanKingViewShopRender>(list, 2), "btn_buy"));
  EXPECT_EQ(Asked(8, 2), 1u) << "the slot's number";

  // Day 3 lies in both 1-3 and 3-5, and three slots instead of two show that the second row was
  // taken. The emptied purchase list puts slot 1 back on its first tier, 921.
  State(3, {}, {});
  EXPECT_EQ(list->GetCount(), 3) << "day 3: the later row wins";
  EXPECT_EQ(FirstAward(Item<CrossRanKingViewShopRender>(list, 1)), 921);
  State(9, {}, {});
  EXPECT_EQ(list->GetCount(), 0) << "a day outside every range";
}

TEST_F(CarnivalShopPages, TheGoodsShowTheirCountLeftAndAlwaysBuy) {
  // Good 1 has all 5 of its limit bought, good 2 has 1 of 5 and so 4 left, and good 3 has no
  // limit. No row has the number 77, yet its record still gets an item, which makes four.
  State(1, {}, {{1, 5}, {2, 1}, {3, 0}, {77, 0}});
  OpenAt(TabIndex::cross_ran_king_quick_buy);
  GridScroll* grid = view().GetLimitShopGrid();
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->GetCount(), 4);
  struct Case {
    int item;
    bool left_shown;
    std::string left;
  } cases[] = {{1, true, "已售罄"}, {2, true, "剩余：4"}, {3, false, ""}};
  for (const Case& c : cases) {
    auto* r = Item<CrossRanKingSendShopItemRender>(grid, c.item);
    ASSERT_TRUE(r) << c.item;
    EXPECT_EQ(Visible(In(r, "rich_left_count")), c.left_shown) << c.item;
    if (c.left_shown) EXPECT_EQ(RichOf(In(r, "rich_left_count")), c.left) << c.item;
    EXPECT_TRUE(Visible(In(r, "btn_limit_buy"))) << c.item;
    EXPECT_EQ(r->GetCell()->GetCellItem().item_id, 700 + c.item);
  }
  auto* stray = Item<CrossRanKingSendShopItemRender>(grid, 4);
  ASSERT_TRUE(stray);
  EXPECT_FALSE(Visible(In(stray, "btn_limit_buy"))) << "a record naming no row";
  EXPECT_FALSE(Visible(In(stray, "rich_new_price")));
  EXPECT_EQ(stray->GetCell()->GetCellItem().item_id, 0);
  sink().ClearSent();
  XUI::SimulateClick(In(Item<CrossRanKingSendShopItemRender>(grid, 1), "btn_limit_buy"));
  EXPECT_EQ(Asked(7, 1), 1u) << "sold out, still asked: the server refuses";
}

// The wishing tree: milestones that claim once reached or open their award's tip, draws sent
// whatever is left, and the fly points each draw stores for the server's result.
class CarnivalWishingTree : public CarnivalWindow {
 protected:
  // Starts from the full message and replaces just the tree's part: draws made, milestones claimed
  // and draws left.
  void Tree(int64_t draws, std::vector<int32_t> claimed, int64_t left) {
    SCCrossRanKingInfo m = AllTypes();
    m.christmas_list = CrossRanKingChristmas{draws, std::move(claimed), left, 0};
    Push(m);
  }
  // Cells count from 0, so milestone n is in cell n - 1. It gives null while the grid does not
  // exist.
  CrossRanKingChristmasRewardRender* Milestone(int i) {
    BaseGrid* grid = view().GetWishGrid();
    return grid ? dynamic_cast<CrossRanKingChristmasRewardRender*>(grid->GetCell(i)) : nullptr;
  }
  // Counts type 6 requests by index and parm. Index 1 claims the milestone named in parm, and
  // index 2 draws as many times as parm says.
  size_t Sent(int32_t index, int32_t parm) {
    size_t n = 0;
    for (const CSCrossRanKingAct& a : sink().Sent<CSCrossRanKingAct>()) n += a.n_type == 6 && a.n_index == index && a.n_parm == parm;
    return n;
  }
};

TEST_F(CarnivalWishingTree, MilestonesClaimOnceReachedAndDrawsAlwaysSend) {
  Tree(25, {1}, 0);  // milestone 1 (10) claimed, 2 (20) reached, 3 (30) not yet
  OpenAt(TabIndex::cross_ran_king_christmas);
  ASSERT_TRUE(view().GetWishGrid());
  EXPECT_EQ(view().GetWishCells().size(), 1u) << "one showcase entry, one cell";
  struct Case {
    int cell;
    bool claims, claimed_image;
  } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}};
  sink().ClearSent();
  for (const Case& c : cases) {
    CrossRanKingChristmasRewardRender* r = Milestone(c.cell);
    ASSERT_TRUE(r) << c.cell;
    EXPECT_EQ(r->CanGetReward(), c.claims) << c.cell;
    EXPECT_EQ(Visible(In(r, "img_has_get")), c.claimed_image) << c.cell;
    EXPECT_EQ(XUI::HasButtonEffect(In(r, "btn_get_1")), c.claims) << c.cell;
    // The handler runs for every state, claimable or not, so the count after the loop proves that
    // the claimed and the unreached milestone send nothing.
    r->OnClickGet();
  }
  EXPECT_EQ(sink().Sent<CSCrossRanKingAct>().size(), 1u) << "only the reached milestone claims";
  EXPECT_EQ(Sent(1, 2), 1u) << "milestone 2 by its index";

  // No draws left: both buttons still ask; the stage size unknown, the points stay at 0.
  sink().ClearSent();
  XUI::SimulateClick(view().GetWidget("btn_search_1"));
  XUI::SimulateClick(view().GetWidget("btn_search_2"));
  EXPECT_EQ(Sent(2, 1), 1u);
  EXPECT_EQ(Sent(2, 10), 1u);
  // Each draw overwrites the stored index, so after both clicks the value is that of the second
  // button.
  EXPECT_EQ(scratch().GetCurIndex(), 2) << "the last draw's button";
  EXPECT_EQ(scratch().GetXunbaoEffectPos().first, Vec2(0, 0));
}

// The points are worked out by a static function from the stage size alone, so no window is opened
// here.
TEST_F(CarnivalWishingTree, TheFlyPointsOnAKnownStage) {
  SetStageSize(1136, 640);
  RenderUnit unit;
  unit.UpdateViewSize();
  // The expected numbers hold for a stage 1136 wide. Where the host keeps another size the test is
  // skipped, since a mismatch would say nothing about the formula.
  if (unit.GetWidth() != 1136) GTEST_SKIP() << "the host's stage has another size";
  // Half the stage is (568, 320). The x moves right by 120 for each button and back by 10, and the
  // y goes down by 100, giving (678, 220) for button 1 and (798, 220) for button 2.
  EXPECT_EQ(CrossRanKingView::GetStartPos(1), Vec2(568 + 120 - 10, 320 - 100));
  EXPECT_EQ(CrossRanKingView::GetStartPos(2), Vec2(568 + 240 - 10, 320 - 100));
}
