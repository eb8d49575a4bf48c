// The festival turntable, the discount shop, the daily shop and the three gift pack pages on the
// host windows, headless, over the shipped kinds and layouts with small server tables where a
// case needs its own: the turntable's turn (its length by show type and skip tick, a record
// turning once, the claim at the end or at release), numbers and records; the discount shop's
// one automatic refresh per record, its rows and confirmation; the daily shop's badge, buy
// button, count and condition lines; the staged gift, the special offers and the merged-server
// packs with the event that redraws them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/server/backstage_act_tables.h"
#include "config/server/combine_act_tables.h"
#include "config/server/mount_tables.h"
#include "config/core/module_registry.h"
#include "config/server/server_paths.h"
#include "game/common/alert.h"
#include "game/common/person_record_tip.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_discount_limit_view.h"
#include "game/common_ot_activity/ot_festital_turn_table_view.h"
#include "game/common_ot_activity/ot_gift_pack_views.h"
#include "game/common_ot_activity/ot_shop_everyday_view.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_data.h"
#include "game/mounts/mounts_data.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/merge_server_msg.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/models/role_data.h"
#include "runtime/net/msg_codec.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "ot_page_fixture.h"

namespace {

// The tabs (act types of their positions) of the shipped configuration.
constexpr int kPointsWheelTab = 12;  // view 29, show type 1
constexpr int kGoldWheelTab = 9;     // view 33, show type 2
constexpr int kDiscountTab = 2, kOfferTab = 3;  // view 30
constexpr int kDailyShopTab = 6;     // view 28
constexpr int kStagedGiftTab = 4;    // view 34
constexpr int kMergedPacksTab = 13;  // view 33, no act type

// Gives null for a null row or an unknown name. The pointer is borrowed from the row's node table,
// so it must not be kept once the row is gone.
Node* W(const BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}
// Joins the elements of a rich text, so a search also finds words that are split over differently
// coloured pieces. A null node or one of another type gives an empty string, because both casts
// then yield null.
std::string TextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  if (auto* l = dynamic_cast<Label*>(n)) out = l->getString();
  return out;
}
// Reduces the pointer's angle to 0 up to 360, so whole turns made on the way don't count. 1935
// degrees becomes 135, and since fmod keeps the sign, -45 is lifted to 315.
float Rest(Node* pointer) {
  float r = std::fmod(pointer->getRotation(), 360.0f);
  return r < 0 ? r + 360 : r;
}

class OtShopGiftPages : public OtPageFixture {
 protected:
  // The kinds are registered before UsePageConfig reads the configuration. A fixture that
  // overrides SetUp has to run this one first.
  void SetUp() override {
    RegisterShopKinds(kinds());
    RegisterDrawKinds(kinds());
    RegisterBoardKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(2, 0);
    // Day 2: every tab these pages stand on is in its window.
    for (const char* v : {kView28, kView29, kView30, kView33, kView34}) data().SetOpenDay(v, 2);
  }
  // Delivers an entry in its encoded form, so the data model decodes it as it would a server
  // record instead of being handed the struct. The frames afterwards matter: without them the
  // redraw and the rows would still be pending when a test looks.
  template <class Entry>
  void Store(const char* view, int32_t act, Entry e, int32_t gear = 1) {
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(view, act, &raw, gear));
    RunFrames(6);  // the merged flush, then the rows a few a frame
  }
  // Gives null when no window opened or when the tab shows a page of another type, so callers
  // check the result before using it.
  template <class Page>
  Page* Shown(const char* view, int tab) {
    CommonOTActivityView* v = OpenView(view, tab);
    RunFrames(4);
    return v ? dynamic_cast<Page*>(v->GetShownPage()) : nullptr;
  }
  // Measures the scale of the server's time unit instead of assuming it: the Unix seconds one unit
  // spans, inverted. Were a unit 0.001 seconds long, the result would be 1000.
  static double MiniPerSecond() {
    const double now = TimeCtrl::GetServerMiniTime();
    return 1.0 / (TimeService::Instance->MiniToUnix(now + 1) - TimeService::Instance->MiniToUnix(now));
  }
  // The server time that lies the given number of seconds ahead, rounded to a whole unit. A
  // negative number gives a time already past, as the tests of ended countdowns need.
  static int64_t MiniIn(double seconds) {
    return static_cast<int64_t>(std::llround(TimeCtrl::GetServerMiniTime() + seconds * MiniPerSecond()));
  }
  // The requests (param1, param2) of a view's request class for an act type.
  template <class CS>
  std::vector<std::pair<int, int>> Asked(int32_t act) {
    // Collects requests in the order they were sent, so back() is the latest. Other act types are
    // left out because the tabs of a view share one request class.
    std::vector<std::pair<int, int>> out;
    for (const auto& m : sink().Sent<CS>())
      if (m.act_type == act) out.emplace_back(m.param1, m.param2);
    return out;
  }
};

// ------------------------------------------------------------------------- festival turntable

class OtTurntable : public OtShopGiftPages {
 protected:
  FestitalTurnTableView* Open(const char* view, int tab) {
    auto* page = Shown<FestitalTurnTableView>(view, tab);
    EXPECT_TRUE(page);
    return page;
  }
  // Fills in the gear so that the tests can name just the fields they are about. With awardIndex 0
  // or left out, the record has no won slot waiting and the wheel stays still.
  void Turn(const char* view, int tab, OtFestTurntableEntry e) {
    e.nGear = 1;
    Store(view, tab, e);
  }
  // A claim is a request whose param1 is 2. Filtering on it keeps other requests of the tab out of
  // the count.
  std::vector<std::pair<int, int>> Claims29() {
    std::vector<std::pair<int, int>> out;
    for (auto p : Asked<CSReqCommonNewActivityView29>(kPointsWheelTab))
      if (p.first == 2) out.push_back(p);
    return out;
  }
  // The two views send different request classes, hence the generic counter that takes either
  // list. The view name is wrapped in a string so that the text is compared.
  int ClaimsOf(const char* view, int tab) {
    int n = 0;
    auto count = [&](const auto& list) {
      for (const auto& m : list)
        if (m.act_type == tab && m.param1 == 2) ++n;
    };
    if (std::string(view) == kView29) count(sink().Sent<CSReqCommonNewActivityView29>());
    else count(sink().Sent<CSReqCommonNewActivityView33>());
    return n;
  }
};

// The length is checked from both sides: nothing is claimed after 4.8 seconds, and the claim has
// gone out after 5.2. The skip case gets two frames and no time at all.
TEST_F(OtTurntable, TheTurnLastsFiveSecondsExceptTheGoldWheelWithItsSkipTick) {
  struct Case {
    const char* name;
    const char* view;
    int tab;
    bool skip;
    double seconds;
  } cases[] = {
      {"points wheel, no skip", kView29, kPointsWheelTab, false, 5},
      {"points wheel ignores the skip flag", kView29, kPointsWheelTab, true, 5},
      {"gold wheel, no skip", kView33, kGoldWheelTab, false, 5},
      {"gold wheel with the skip tick", kView33, kGoldWheelTab, true, 0},
  };
  int round = 0;
  for (const Case& c : cases) {
    data().SetIsSkipAni(c.skip);
    FestitalTurnTableView* page = Open(c.view, c.tab);
    ASSERT_TRUE(page) << c.name;
    // Both points wheel cases add to the same log of sent requests, as do both gold wheel cases,
    // so each is measured against its own starting count.
    const int before = ClaimsOf(c.view, c.tab);
    // Slots 3, 4, 5 and 6 in turn, so the expected rest differs each time and a pointer left over
    // from the case before can't pass.
    const int slot = 3 + round++;
    Turn(c.view, c.tab, {.awardIndex = slot, .awardFlag = int64_t{1} << (slot - 1)});
    if (c.seconds > 0) {
      EXPECT_TRUE(page->b_runAction) << c.name;
      Step(c.seconds - 0.2);
      EXPECT_EQ(ClaimsOf(c.view, c.tab), before) << c.name << ": not before the turn's end";
      Step(0.4);
    } else {
      RunFrames(2);
    }
    EXPECT_FALSE(page->b_runAction) << c.name;
    EXPECT_EQ(ClaimsOf(c.view, c.tab), before + 1) << c.name << ": one claim at the end";
    // Eight slots of 45 degrees with slot 1 at 0, so slot 3 rests at 90 and slot 6 at 225.
    EXPECT_NEAR(Rest(page->GetPointer()), 45.0f * static_cast<float>(slot - 1), 0.5f) << c.name;
    // The server's answer clears the slot; nothing more goes out.
    Turn(c.view, c.tab, {.awardIndex = 0, .awardFlag = int64_t{1} << (slot - 1)});
    // Longer than a whole turn, so a turn wrongly started by the answer would have claimed by now.
    Step(6);
    EXPECT_EQ(ClaimsOf(c.view, c.tab), before + 1) << c.name;
  }
}

TEST_F(OtTurntable, ARecordTurnsOnceWhateverRedrawsFollowIt) {
  FestitalTurnTableView* page = Open(kView29, kPointsWheelTab);
  ASSERT_TRUE(page);
  // Bit n - 1 of awardFlag stands for slot n, so 0b1000 marks slot 4 as won, the slot awardIndex
  // points at.
  Turn(kView29, kPointsWheelTab, {.awardIndex = 4, .jifen = 500, .awardFlag = 0b1000});
  Step(5.5);
  ASSERT_EQ(Claims29().size(), 1u);
  // Another tab's Info redraws the shown page with the record it holds, awardIndex still 4.
  Store(kView29, 1, OtLoginEntry{});
  // A second cause of a redraw, this time the server's list of wins. Neither this nor the login
  // record above changes the turntable's own record.
  data().SetFestitalRecord(SCFestitalTurnTableInfo{});
  Step(0);
  RunFrames(3);
  EXPECT_FALSE(page->b_runAction) << "the claimed record does not turn again";
  Step(6);
  EXPECT_EQ(Claims29().size(), 1u) << "and claims nothing more";
  // A newer record with a won slot turns; a newer one during the turn starts it again, and only
  // the last turn claims.
  Turn(kView29, kPointsWheelTab, {.awardIndex = 6, .jifen = 400, .awardFlag = 0b101000});
  EXPECT_TRUE(page->b_runAction);
  // Leaves the first turn unfinished. After the next record and 3 more seconds, 6 have passed
  // since the first start but only 3 since the second, so a claim now could only come from the
  // stopped turn. The last 2.5 seconds bring the second turn to 5.5 and its one claim.
  Step(3);
  Turn(kView29, kPointsWheelTab, {.awardIndex = 6, .jifen = 300, .awardFlag = 0b101000});
  Step(3);
  EXPECT_EQ(Claims29().size(), 1u) << "the first turn was stopped";
  Step(2.5);
  EXPECT_EQ(Claims29().size(), 2u);
  // A draw press while turning sends nothing.
  Turn(kView29, kPointsWheelTab, {.awardIndex = 2, .awardFlag = 0b101010});
  // Counted with the wheel already turning, and over all requests of the tab, not just claims, so
  // a draw request of whatever parameters would show up.
  const size_t draws = Asked<CSReqCommonNewActivityView29>(kPointsWheelTab).size();
  XUI::SimulateClick(W(page, "btn_choujiang"));
  EXPECT_EQ(Asked<CSReqCommonNewActivityView29>(kPointsWheelTab).size(), draws);
}

// The record arrives before any page exists to hear it, so the page has to find the waiting slot
// in the stored data when it opens.
TEST_F(OtTurntable, APendingSlotAtOpeningTurnsAndClaims) {
  Turn(kView29, kPointsWheelTab, {.awardIndex = 5, .awardFlag = 0b10000});
  FestitalTurnTableView* page = Open(kView29, kPointsWheelTab);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->b_runAction);
  Step(5.5);
  EXPECT_EQ(Claims29().size(), 1u);
}

TEST_F(OtTurntable, ClosingTheWindowLetsTheTurnEndReleasingThePageClaimsAtOnce) {
  FestitalTurnTableView* page = Open(kView29, kPointsWheelTab);
  ASSERT_TRUE(page);
  Turn(kView29, kPointsWheelTab, {.awardIndex = 2, .awardFlag = 0b10});
  // Closing hides the window but keeps the page and its running turn. The claim is still missing
  // after 1 second and present after 5.5 in all.
  View(kView29)->Close();
  Step(1);
  EXPECT_TRUE(Claims29().empty());
  Step(4.5);
  EXPECT_EQ(Claims29().size(), 1u) << "the turn ran on behind the closed window";
  // The turn is already over here, so this release must add no claim. The total of 2 at the end
  // depends on that.
  CloseAndRelease(kView29);

  // The page is fetched anew, since the pointer from before the release must no longer be used.
  page = Open(kView29, kPointsWheelTab);
  ASSERT_TRUE(page);
  Turn(kView29, kPointsWheelTab, {.awardIndex = 7, .awardFlag = 0b1000010});
  ASSERT_TRUE(page->b_runAction);
  CloseAndRelease(kView29);
  // No time is stepped between the release and this check, so the second claim can't have come
  // from the turn reaching its end.
  EXPECT_EQ(Claims29().size(), 2u) << "the release claimed the running turn";
}

// The price shown follows from how many slots are won, not which: 0b101 is two wins, so the third
// price, 300, is due and 8 - 2 = 6 are left. With all eight won there is no ninth price and the
// eighth stays.
TEST_F(OtTurntable, NumbersByTheWonSlotsAndNoneWithoutPrices) {
  FestitalTurnTableView* page = Open(kView29, kPointsWheelTab);
  ASSERT_TRUE(page);
  // The shipped gear 1: eight prices 100, 200, ... 800.
  struct Case {
    const char* name;
    int64_t flags;
    std::string need, left;
  } cases[] = {
      {"none won", 0, "100", "8"},
      {"two won", 0b101, "300", "6"},
      {"every priced slot won: the last price", 0xFF, "800", "0"},
  };
  for (const Case& c : cases) {
    Turn(kView29, kPointsWheelTab, {.jifen = 250, .awardFlag = c.flags});
    EXPECT_EQ(page->GetNeedBar()->GetText(), c.need) << c.name;
    EXPECT_EQ(page->GetLeftBar()->GetText(), c.left) << c.name;
    EXPECT_EQ(page->GetPointBar()->GetText(), "250") << c.name;
    // The marks, unlike the price, do depend on which slots are won: 0b101 shows marks 1 and 3 and
    // hides the others.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(page->GetMark(i)->isVisible(), ((c.flags >> (i - 1)) & 1) != 0) << c.name << i;
  }
  // The two show types have a panel each, and just the one of the wheel's type may be visible.
  EXPECT_TRUE(W(page, "layout_show1")->isVisible());
  EXPECT_FALSE(W(page, "layout_show2")->isVisible());
}

TEST_F(OtTurntable, ThePointsWheelListsTheLastServerRecordsWithNamesAsText) {
  FestitalTurnTableView* page = Open(kView29, kPointsWheelTab);
  ASSERT_TRUE(page);
  Turn(kView29, kPointsWheelTab, {.awardFlag = 0});
  // The first name carries rich text markup of its own. Unescaped, it would be read as a colour
  // command when the row is drawn, instead of appearing as the player typed it.
  SCFestitalTurnTableInfo m;
  m.info = {{"{wordcolor;ff0000;坏人}", 502}, {"路人", 112}};
  In(m);
  RunFrames(4);
  const auto& rows = page->GetRecordList()->GetDataList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0]["text"].AsString().find(RichTextUtil::EscapeRichText("{wordcolor;ff0000;坏人}")), std::string::npos)
      << "the name escaped: " << rows[0]["text"].AsString();
  EXPECT_EQ(rows[1]["item_id"].AsInt(), 112);
  // The gold wheel reads its own record's list instead, a missing name empty.
  FestitalTurnTableView* gold = Open(kView33, kGoldWheelTab);
  // This wheel's win comes inside its own record and has no name set, and it must still give a
  // row.
  ASSERT_TRUE(gold);
  Turn(kView33, kGoldWheelTab, {.recordList = std::vector<OtFestWin>{{.itemId = 502}}});
  ASSERT_EQ(gold->GetRecordList()->GetDataList().size(), 1u);
  EXPECT_TRUE(W(gold, "layout_show2")->isVisible());
  // Nothing is sent and no frame runs between this change and the check, so the page has to react
  // to the attribute itself.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 777);
  EXPECT_EQ(TextOf(W(gold, "text_have")), "777/188") << "the gold follows the role";
}

TEST_F(OtTurntable, AfterTheEndTheRemainingTimeShowsZeros) {
  FestitalTurnTableView* page = Open(kView29, kPointsWheelTab);
  ASSERT_TRUE(page);
  // An hour past the end. The remaining time is held at zero instead of going negative, and Update
  // is called directly to write the line at once.
  Turn(kView29, kPointsWheelTab, {.endTime = MiniIn(-3600)});
  page->Update();
  const std::string shown = TextOf(W(page, "txt_lefttime"));
  EXPECT_NE(shown.find("0天0时0分0秒"), std::string::npos) << shown;
  // 90090 seconds are 86400 + 3600 + 90, or 1 day, 1 hour, 1 minute and 30 seconds. The spare 30
  // seconds keep the minute steady while frames run, and the seconds are left out of the
  // comparison.
  Turn(kView29, kPointsWheelTab, {.endTime = MiniIn(90090)});
  page->Update();
  EXPECT_NE(TextOf(W(page, "txt_lefttime")).find("1天1时1分"), std::string::npos) << TextOf(W(page, "txt_lefttime"));
}

// ------------------------------------------------------------------------------ discount shop

// View 30's table with a small discount shop: three goods, one without an old price, one only
// for profession 3; `refresh` the refresh price, none without.
std::shared_ptr<const ActServerTable> DiscountTable(std::optional<int> refresh) {
  nlohmann::json shop = {{"refreshTime", 7200}, {"limitCount", 3},
                         {"list", {{{"index", 1}, {"price", 50}, {"oldPrice", 100}, {"limitCount", 2},
                                    {"item", {{{"type", 0}, {"id", 502}, {"count", 1}}}}},
                                   {{"index", 2}, {"price", 60}, {"oldPrice", -1}, {"limitCount", 1},
                                    {"item", {{{"type", 0}, {"id", 406}, {"count", 5}}}}},
                                   {{"index", 3}, {"price", 70}, {"oldPrice", 140}, {"limitCount", 1},
                                    {"item", {{{"type", 0}, {"id", 166}, {"count", 1}, {"job", 3}}}}}}}};
  // Without a price the key is left out altogether, which is the case the confirmation test
  // expects to read as 0.
  if (refresh) shop["refreshYb"] = *refresh;
  // The numbers are the act types of the tabs, so the shop's 2 has to match kDiscountTab. The
  // other tabs get empty lists, which keeps the table complete for the reader.
  return OtHost::Table(nlohmann::json{{"BackstageAct1Config",
                                       {{"OnlineAwardType", 1}, {"TimelimitDiscountType", 2}, {"DiscountGiftType", 3},
                                        {"YBRebateType", 4}, {"CondTurntableType", 5}, {"OnlineAwardCfg", nlohmann::json::array()},
                                        {"TimelimitDiscountCfg", shop}, {"DiscountGiftCfg", nlohmann::json::array()},
                                        {"YBRebateCfg", nlohmann::json::array()}, {"CondTurntableCfg", nlohmann::json::array()}}}}
                           .dump());
}

class OtDiscount : public OtShopGiftPages {
 protected:
  // The override must be in place before the configuration is read again, and the page is opened
  // last so that it is built from the new table. Profession 1 is what makes the third good, meant
  // for profession 3, show an empty cell.
  void Use(std::optional<int> refresh) {
    table_override[kView30] = DiscountTable(refresh);
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    page = Shown<OtDiscountLimit>(kView30, kDiscountTab);
    ASSERT_TRUE(page);
  }
  // The map goes from a good's index to the number bought, and time is the moment of the next
  // refresh in the server's unit, as MiniIn gives it.
  void Goods(std::map<int32_t, int32_t> bought, int64_t time) {
    Store(kView30, kDiscountTab, OtIndexedBuyEntry{.ary = std::move(bought), .time = time});
  }
  // Counts requests of the form (p1, 0). The tests look for 3 when the countdown runs out and for
  // 1 behind the confirmation window.
  int Refreshes(int p1) {
    int n = 0;
    for (auto [a, b] : Asked<CSReqCommonNewActivityView30>(kDiscountTab)) n += a == p1 && b == 0;
    return n;
  }
  // Rows count from 1 here, while the data lists the tests read elsewhere count from 0.
  OtDiscountLimitRender* Row(int i) { return dynamic_cast<OtDiscountLimitRender*>(page->GetGrid()->GetItemAt(i)); }
  OtDiscountLimit* page = nullptr;
};

// The refresh is due in 3 seconds. After 2.1 nothing may have been asked, after 4.1 exactly one
// request, and 5 seconds later still one, although the record that ran out has not been replaced.
TEST_F(OtDiscount, TheCountdownAsksForOneRefreshPerRecordAlsoWhileTheTabIsHidden) {
  Use(88);
  Goods({{1, 0}}, MiniIn(3));
  Step(2.1);
  EXPECT_EQ(Refreshes(3), 0);
  // The last digit is left open, because the display may round the remaining 0.9 seconds either
  // way.
  EXPECT_NE(TextOf(W(page, "rich_refresh_limit_shop")).find("00:00:0"), std::string::npos);
  // The countdown ends while another tab is shown: the page's timer still asks.
  View(kView30)->ChangeToIndex(1);
  RunFrames(3);
  Step(2);
  EXPECT_EQ(Refreshes(3), 1) << "at 0, the tab hidden";
  Step(5);
  EXPECT_EQ(Refreshes(3), 1) << "once for the record";
  EXPECT_NE(TextOf(W(page, "rich_refresh_limit_shop")).find("00:00:00"), std::string::npos) << "never below 0";
  // A second record whose time has passed: one more, then silence.
  View(kView30)->ChangeToIndex(kDiscountTab);
  RunFrames(3);
  // Taken once the tab is shown again, so that only what the second record causes is counted.
  const int shown = Refreshes(3);
  Goods({{1, 0}}, MiniIn(-10));
  Step(1.1);
  EXPECT_EQ(Refreshes(3), shown + 1);
  Step(5);
  EXPECT_EQ(Refreshes(3), shown + 1);
}

// What is left is the good's limit less the number bought: 2 - 1 = 1 for the first, 1 - 1 = 0 and
// so sold out for the second, 1 - 0 = 1 for the third. An old price of -1 means there is none and
// is shown as a word.
TEST_F(OtDiscount, RowsShowPricesCountsAndTheirProfessionsGoodsAndBuyWhenGrey) {
  Use(88);
  Goods({{1, 1}, {2, 1}, {3, 0}}, MiniIn(600));
  RunFrames(6);
  struct Case {
    int row;
    const char* old_price;
    const char* left;
    bool grey;
    int item;
  } cases[] = {
      {1, "100", "1", false, 502},
      {2, "无", "已售罄", true, 406},
      {3, "140", "1", false, 0},  // for profession 3 only: an empty cell
  };
  for (const Case& c : cases) {
    OtDiscountLimitRender* row = Row(c.row);
    ASSERT_TRUE(row) << c.row;
    EXPECT_NE(TextOf(W(row, "rich_old_price")).find(c.old_price), std::string::npos) << c.row;
    EXPECT_NE(TextOf(W(row, "rich_left_count")).find(c.left), std::string::npos) << c.row;
    EXPECT_EQ(W(row, "btn_limit_buy")->isGray(), c.grey) << c.row;
    EXPECT_EQ(row->GetCell()->GetCellItem().item_id, c.item) << c.row;
  }
  // The grey look is only a display state on this page: the click still goes through, and the
  // answer is left to the server.
  XUI::SimulateClick(W(Row(2), "btn_limit_buy"));
  ASSERT_FALSE(Asked<CSReqCommonNewActivityView30>(kDiscountTab).empty());
  EXPECT_EQ(Asked<CSReqCommonNewActivityView30>(kDiscountTab).back(), (std::pair<int, int>{2, 2})) << "sold out, still sent";
}

TEST_F(OtDiscount, ARefreshIsConfirmedAtItsPriceZeroWithoutOne) {
  for (std::optional<int> refresh : {std::optional<int>(88), std::optional<int>()}) {
    Use(refresh);
    Goods({{1, 0}}, MiniIn(600));
    const std::string price = std::to_string(refresh.value_or(0));
    EXPECT_NE(TextOf(W(page, "rich_limit_shop_cost")).find(price), std::string::npos) << price;
    XUI::SimulateClick(W(page, "btn_refresh_limitshop"));
    RunFrames(2);
    ASSERT_TRUE(page->GetAlert());
    EXPECT_NE(page->GetAlert()->GetLableString().find(price), std::string::npos) << page->GetAlert()->GetLableString();
    EXPECT_EQ(Refreshes(1), 0) << "not before the OK";
    // Released at the end of each round, so that the next call of Use builds a page from the table
    // with the other price.
    CloseAndRelease(kView30);
  }
}

TEST_F(OtDiscount, ThePreviewListsEveryGoodWithItsPrices) {
  Use(88);
  Goods({{1, 0}}, MiniIn(600));
  // The page is never handed this window, so it has to exist before the preview is asked for.
  PersonRecordTip tip;
  page->OnClickPreview();
  RunFrames(3);
  ASSERT_EQ(tip.GetMode(), PersonRecordTip::kModeGoods);
  // All three goods are listed, including the one for another profession, and the missing old
  // price is passed on as -1, not as the word the rows show.
  ASSERT_EQ(tip.GetList().size(), 3u);
  EXPECT_EQ(tip.GetList()[1]["oldPrice"].AsInt(), -1);
  EXPECT_EQ(tip.GetList()[1]["price"].AsInt(), 60);
}

// --------------------------------------------------------------------------------- daily shop

std::shared_ptr<const ActServerTable> DailyShopTable(const nlohmann::json& rows) {
  // The shop's act type 6 has to match kDailyShopTab. The goods stand under list1, and the
  // fixture's record names open_day 1.
  return OtHost::Table(nlohmann::json{{"BackstageAct4Config",
                                       {{"DayLoginType", 1}, {"CumulativeRechargeType", 2}, {"RechargeRankType", 3},
                                        {"CumulativeConsumeType", 4}, {"ConsumeRankType", 5}, {"LimitedBuyShopType", 6},
                                        {"DayLoginCfg", nlohmann::json::array()}, {"CumulativeRechargeCfg", nlohmann::json::array()},
                                        {"RechargeRankCfg", nlohmann::json::array()}, {"CumulativeConsumeCfg", nlohmann::json::array()},
                                        {"ConsumeRankCfg", nlohmann::json::array()}, {"SubActOpenDay", nlohmann::json::array()},
                                        {"LimitedBuyShopCfg", {{"list1", rows}}}}}}
                           .dump());
}

class OtDailyShop : public OtShopGiftPages {
 protected:
  // The numbers bought go by position, so {0, 0, 1, 0} means one purchase of the third good. A
  // shorter or empty list leaves the rest unbought.
  void Use(const nlohmann::json& rows, std::vector<int32_t> bought) {
    table_override[kView28] = DailyShopTable(rows);
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    page = Shown<ShopEverydayView>(kView28, kDailyShopTab);
    ASSERT_TRUE(page);
    Store(kView28, kDailyShopTab, OtDailyShopEntry{.open_day = 1, .ary = std::move(bought)});
  }
  OTShopGiftItem* Row(int i) { return dynamic_cast<OTShopGiftItem*>(page->GetGrid()->GetItemAt(i)); }
  ShopEverydayView* page = nullptr;
};

TEST_F(OtDailyShop, BadgeButtonCountAndHighlightFollowTheGood) {
  const nlohmann::json item = {{{"type", 0}, {"id", 502}, {"count", 1}}};
  // The goods differ so that each rule has a row: a free one, one dearer than the 200 gold, one
  // with its limit of 1 used up, and one that is affordable but has no item. Only the discount of
  // 7 gives a badge.
  Use({{{"index", 1}, {"price", 0}, {"oldPrice", 50}, {"limitCount", 1}, {"item", item}},
       {{"index", 2}, {"price", 300}, {"oldPrice", 600}, {"limitCount", 2}, {"item", item}, {"discount", 7}},
       {{"index", 3}, {"price", 300}, {"oldPrice", 600}, {"limitCount", 1}, {"item", item}, {"discount", 10}},
       {{"index", 4}, {"price", 100}, {"oldPrice", 200}, {"limitCount", 1}}},
      {0, 0, 1, 0});
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 200);
  RunFrames(8);
  page->GetGrid()->SetDataList(page->GetGrid()->GetDataList());  // redrawn with the gold
  RunFrames(4);
  struct Case {
    int row;
    bool badge;
    const char* badge_image;
    bool buy;
    const char* buy_image;
    bool effect;
    const char* colour;
  } cases[] = {
      {1, false, nullptr, true, "btn_mf", true, "00ff06"},       // free: the highlight whatever the gold
      {2, true, "jiaobiao_7", true, "qg", false, "00ff06"},     // 300 above 200 gold
      {3, false, nullptr, false, nullptr, false, "ff0000"},     // sold out
      {4, false, nullptr, true, "qg", true, "00ff06"},          // 100 within the gold; no item: empty cell
  };
  for (const Case& c : cases) {
    OTShopGiftItem* row = Row(c.row);
    ASSERT_TRUE(row) << c.row;
    EXPECT_EQ(W(row, "img_jiaobiao")->isVisible(), c.badge) << c.row;
    if (c.badge_image)
      EXPECT_NE(dynamic_cast<ImageView*>(W(row, "img_jiaobiao"))->getTexturePath().find(c.badge_image), std::string::npos);
    auto* buy = dynamic_cast<Button*>(W(row, "btn_buy"));
    EXPECT_EQ(buy->isVisible(), c.buy) << c.row;
    // The blank picture takes the place of the buy button, so exactly one of the two is visible.
    EXPECT_EQ(W(row, "img_blank")->isVisible(), !c.buy) << c.row;
    if (c.buy_image) EXPECT_NE(buy->getNormalTexturePath().find(c.buy_image), std::string::npos) << c.row;
    // The highlight is read only where the button shows. It marks goods the player can pay for:
    // price 0 and 100 qualify with 200 gold, 300 does not.
    if (c.buy) EXPECT_EQ(XUI::HasButtonEffect(buy), c.effect) << c.row;
    bool coloured = false;
    // The count line is made of several pieces in different colours, so it is enough that one of
    // them has the expected one.
    for (const auto& e : dynamic_cast<RichText*>(W(row, "rich_xg"))->getElements())
      coloured |= e.color == *ParseColor3B(c.colour);
    EXPECT_TRUE(coloured) << c.row << " count in " << c.colour;
  }
  EXPECT_EQ(Row(4)->GetCell()->GetCellItem().item_id, 0);
  XUI::SimulateClick(W(Row(1), "btn_buy"));
  ASSERT_FALSE(Asked<CSReqCommonNewActivityView28>(kDailyShopTab).empty());
  EXPECT_EQ(Asked<CSReqCommonNewActivityView28>(kDailyShopTab).back(), (std::pair<int, int>{1, 0}));
}

TEST_F(OtDailyShop, TheFirstRecordScrollsToTheTopALaterOneKeepsThePlace) {
  nlohmann::json rows = nlohmann::json::array();
  // Twelve rows are more than the grid shows at once. Otherwise there would be nothing to scroll
  // and no place to keep.
  for (int i = 1; i <= 12; ++i)
    rows.push_back({{"index", i}, {"price", 10 * i}, {"limitCount", 3}, {"item", {{{"type", 0}, {"id", 502}, {"count", 1}}}}});
  Use(rows, {});
  RunFrames(6);
  ScrollView* view = page->GetGrid()->GetView();
  ASSERT_TRUE(view);
  EXPECT_TRUE(page->scrolled_to_top());
  const float top = view->getInnerContainerPosition().y;
  page->GetGrid()->JumpToBottom();
  RunFrames(2);
  const float scrolled = view->getInnerContainerPosition().y;
  // Proves that the grid really moved. Without it, a view that can't scroll would pass the last
  // check as well.
  ASSERT_NE(scrolled, top);
  Store(kView28, kDailyShopTab, OtDailyShopEntry{.open_day = 1, .ary = std::vector<int32_t>{1}});
  EXPECT_EQ(view->getInnerContainerPosition().y, scrolled) << "the purchase's record keeps the place";
}

TEST_F(OtShopGiftPages, TheConditionLinesByCode) {
  // Small tables are put straight into the global configuration pointers. Both are cleared at the
  // end so that no later test reads them.
  auto codes = std::make_shared<OpenServerAloneDiscountTable>();
  codes->condType = {1, 2, 3, 4, 5, 6, 7};
  OpenServerAloneDiscountCfg = codes;
  // Mount stages of five and then three stars: level 8 is stage 2, star 2 — when the star
  // counts by the stage's own stars, which only asking the stage first leaves behind.
  auto rides = std::make_shared<RideGameTable>();
  rides->rideRankConfig.resize(2);
  rides->rideRankConfig[0].starOrder.resize(5);
  rides->rideRankConfig[1].starOrder.resize(3);
  RideGameConfig = rides;
  // Must exist before the mount line is asked for, though it isn't passed along. Level 8 is past
  // the first stage's five stars and so in stage 2. Its star is what remains of 8 after whole
  // threes, 2, where counting on from 5 would give 3.
  MountsData mounts;
  struct Case {
    int32_t code;
    int64_t value;
    std::vector<std::string> parts;
  } cases[] = {
      {1, 3 * 10000 + 80, {"3", "80"}},  // circle 3, level 80
      {2, 25, {"3", "5"}},               // wing stage 3, star 5
      {3, 30, {"30"}},
      {4, 8, {"2阶2星"}},
      {5, 15, {"2", "5"}},               // compose stage 2, star 5
      {6, 20, {"2", "10"}},
      {7, 40, {"40"}},
      {9, 10, {}},                       // a code outside the table: an empty line
  };
  for (const Case& c : cases) {
    const std::string line = DailyShopCondText({c.code, c.value});
    // An empty line is expected exactly where no parts are listed, so an unknown code can't pass
    // by producing some default text.
    EXPECT_EQ(line.empty(), c.parts.empty()) << c.code << ": " << line;
    for (const std::string& p : c.parts) EXPECT_NE(line.find(p), std::string::npos) << c.code << ": " << line;
  }
  OpenServerAloneDiscountCfg = nullptr;
  EXPECT_EQ(DailyShopCondText({1, 80}), "") << "no table: no line";
  RideGameConfig.reset();
}

// ------------------------------------------------------------------------------ gift packs

TEST_F(OtShopGiftPages, TheStagedGiftAfterTheLastPurchaseShowsTheMarkAndTheLastGift) {
  // payIndex names the gift to buy next. With 2 the second price, 136, is shown. With 4 it points
  // past the three gifts, so the page falls back to the third, 204, and swaps the button for the
  // mark.
  auto* page = Shown<OTLiBaoView>(kView34, kStagedGiftTab);
  ASSERT_TRUE(page);
  // The shipped gear 1, day 1: three gifts at 68, 136, 204.
  Store(kView34, kStagedGiftTab, OtGearGiftEntry{.nGear = 1, .configIndex = 1, .payIndex = 2});
  EXPECT_TRUE(W(page, "btn_goto_cost")->isVisible());
  EXPECT_FALSE(W(page, "txt_ylq")->isVisible());
  EXPECT_EQ(TextOf(W(page, "rich_now_num")), "136");
  XUI::SimulateClick(W(page, "btn_goto_cost"));
  EXPECT_EQ(Asked<CSReqCommonNewActivityView34>(kStagedGiftTab).back(), (std::pair<int, int>{0, 0}));
  Store(kView34, kStagedGiftTab, OtGearGiftEntry{.nGear = 1, .configIndex = 1, .payIndex = 4});
  EXPECT_FALSE(W(page, "btn_goto_cost")->isVisible());
  EXPECT_TRUE(W(page, "txt_ylq")->isVisible());
  EXPECT_EQ(TextOf(W(page, "rich_now_num")), "204") << "the last gift";
  EXPECT_EQ(TextOf(W(page, "rich_old_num")), "594");
}

TEST_F(OtShopGiftPages, ASoldOutOfferIsGreyAndOnlyTellsSo) {
  auto* page = Shown<OtTehuiGiftView>(kView30, kOfferTab);
  ASSERT_TRUE(page);
  // Gift 3 has two tiers: both bought.
  Store(kView30, kOfferTab, OtIndexedBuyEntry{.ary = std::map<int32_t, int32_t>{{1, 1}, {3, 2}}});
  RunFrames(6);
  // Offer 3 has both of its tiers bought and is closed, while offer 1 was bought once and has
  // another tier left, so its button stays usable.
  auto* sold = page->GetList()->GetItemAt(3);
  auto* open = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(sold && open);
  EXPECT_TRUE(W(sold, "img_btn_buy")->isGray());
  EXPECT_FALSE(W(open, "img_btn_buy")->isGray());
  // Created before the click, so that the notice has somewhere to be shown and can be read back.
  SysMsgService notices;
  const size_t before = Asked<CSReqCommonNewActivityView30>(kOfferTab).size();
  XUI::SimulateClick(W(sold, "img_btn_buy"));
  EXPECT_EQ(Asked<CSReqCommonNewActivityView30>(kOfferTab).size(), before) << "nothing sent";
  ASSERT_TRUE(SysMsgService::Instance && !SysMsgService::Instance->GetShownTexts().empty());
  EXPECT_EQ(SysMsgService::Instance->GetShownTexts().back(), "该礼包已全部购买");
  XUI::SimulateClick(W(open, "img_btn_buy"));
  EXPECT_EQ(Asked<CSReqCommonNewActivityView30>(kOfferTab).back(), (std::pair<int, int>{1, 0}));
}

class OtMergedPacks : public OtShopGiftPages {
 protected:
  void SetUp() override {
    // The base set-up comes first, then the table, then the controller, so the merged-server
    // configuration is loaded by the time the controller's data uses it.
    OtShopGiftPages::SetUp();
    RegisterCombineActTables(*ModuleRegistry::Instance);
    ASSERT_TRUE(ModuleRegistry::Instance->Require(ServerModule(server_path::kCombineActConfig)).is_loaded_mark());
    merge_ctrl_ = std::make_unique<MergeServerCtrl>();
    // Borrowed from the controller and valid only until TearDown destroys it.
    merge_data_ = merge_ctrl_->data.get();
  }
  void TearDown() override {
    // The controller goes before the table, the reverse of the set-up, so its data never outlives
    // the configuration it reads.
    merge_ctrl_.reset();
    CombineActConfig.reset();
  }
  // The merged-server section of the packs as the server sends it: two servers merged.
  void Packs(std::optional<std::vector<int32_t>> bought) {
    // Passing nullopt sends the section without a purchase list, which is different from sending
    // an empty one.
    SCCombineActInfo m;
    m.actType = 7;
    m.serverCount = 2;
    m.info_list.TeHuiGift = std::move(bought);
    In(m);
  }
  std::unique_ptr<MergeServerCtrl> merge_ctrl_;
  MergeServerData* merge_data_ = nullptr;
};

TEST_F(OtMergedPacks, RowsFollowTheStagesBoughtAndTheEventRedrawsThem) {
  auto* page = Shown<TeHuiGiftView>(kView33, kMergedPacksTab);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "no merged data: no rows";
  // Pack 3 of the shipped libraries has three stages.
  Packs(std::vector<int32_t>{0, 0, 3});
  RunFrames(6);
  std::shared_ptr<const CombineActLib> lib = merge_data_->GetMergeCfg();
  ASSERT_TRUE(lib && lib->TeHuiGiftCfg.size() == 3 && lib->TeHuiGiftCfg[2].size() == 3);
  // Refers into the library, which the shared pointer above keeps alive across the second message.
  // The stages count from 0, so stages[1] is the second one.
  const std::vector<CombineGiftTier>& stages = lib->TeHuiGiftCfg[2];
  ASSERT_EQ(page->GetList()->GetCount(), 3) << "the purchase event redrew the page";
  auto* third = page->GetList()->GetItemAt(3);
  ASSERT_TRUE(third);
  EXPECT_NE(TextOf(W(third, "rich_new_price")).find(std::to_string(stages[2].yb)), std::string::npos)
      << "all bought: the last stage, " << TextOf(W(third, "rich_new_price"));
  EXPECT_NE(TextOf(W(third, "rich_left_num")).find("0"), std::string::npos);
  EXPECT_TRUE(W(third, "img_btn_buy")->isGray());
  // One of three stages bought: the row must step back to the second stage's prices with 3 - 1 = 2
  // left, and its button must work again.
  Packs(std::vector<int32_t>{0, 0, 1});
  RunFrames(6);
  // Fetched again, because the redraw may have replaced the row the old pointer refers to.
  third = page->GetList()->GetItemAt(3);
  ASSERT_TRUE(third);
  EXPECT_NE(TextOf(W(third, "rich_new_price")).find(std::to_string(stages[1].yb)), std::string::npos) << "the second stage";
  EXPECT_NE(TextOf(W(third, "rich_left_num")).find("2"), std::string::npos);
  EXPECT_NE(TextOf(W(third, "rich_old_price")).find(std::to_string(stages[1].originalYb.value_or(-1))), std::string::npos)
      << "its old price";
  EXPECT_FALSE(W(third, "img_btn_buy")->isGray());
  XUI::SimulateClick(W(third, "img_btn_buy"));
  const auto sent = sink().Sent<CSReqCombineAct>();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().actType, 7);
  EXPECT_EQ(sent.back().index, 3);
  EXPECT_EQ(sent.back().isFlush, 0);
}

TEST_F(OtMergedPacks, MakingTheListClearsTheLoginFlagAndRecountsOnce) {
  // The reminder counted by a probe in place of the controller's own check.
  int recounts = 0;
  // The controller's own check is taken out first, so the number of recounts comes from the probe
  // alone.
  reminds().UnRegisterCheckRemind(RemindName::MargeServerTehuiGift);
  reminds().RegisterCheckRemind(
      [&](const std::string&) {
        ++recounts;
        return merge_data_->GetTehuiGiftLoginFlag() ? 1 : 0;
      },
      RemindName::MargeServerTehuiGift);
  merge_data_->SetTehuiGiftLoginFlag(true);
  // Lets any recount caused by registering the probe or setting the flag run out before the
  // starting count is taken.
  RunFrames(2);
  const int before = recounts;
  auto* page = Shown<TeHuiGiftView>(kView33, kMergedPacksTab);
  ASSERT_TRUE(page);
  EXPECT_FALSE(merge_data_->GetTehuiGiftLoginFlag());
  // Exactly one more: none would leave the reminder lit for a list already seen, and more would
  // mean that redraws recount as well.
  EXPECT_EQ(recounts, before + 1) << "recounted once, when the list was made";
  EXPECT_EQ(reminds().GetRemind(RemindName::MargeServerTehuiGift), 0);
}

}  // namespace
