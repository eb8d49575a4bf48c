// The carnival's controller and model headless: what an info message of each type updates,
// recounts and flushes; the remaining time; the continuous-recharge day states; the cumulative
// rows; the wishing tree's bar and reminder; the ranking places and the player's rank; the
// liveness pairing; the store flag; the draw's particle flight; the state message's two forms.
#include <gtest/gtest.h>

#include <map>
#include <variant>

#include "cross_ran_king_host.h"
#include "game/common/act_enum.h"
#include "game/common/common_cells.h"
#include "game/common/reward_states.h"
#include "runtime/net/msg_codec.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

// The state message with its first field only, as servers sent it before it carried the end
// (outside the unnamed namespace: the message macro's name constant is read by nothing here).
namespace carnival_test {
struct OneFieldState {
  // Carries the wire name of the real state message, so a frame encoded from this struct reaches
  // the carnival's own handler.
  MSG_CLASS(SCCrossRanKingState)
  int32_t nState = 0;
  FIELDS(nState)
};
}  // namespace carnival_test
using carnival_test::OneFieldState;

namespace {

class CarnivalModel : public CrossRanKingHost {
 protected:
  // Counts every recount of the six reminders while it lives.
  void CountRecounts() {
    for (const char* name : {RemindName::CrossRanKingLogin, RemindName::CrossRanKingCharge,
                             RemindName::CrossRanKingContinueCharge, RemindName::CrossRanKingTotalCharge,
                             RemindName::CrossRanKingChristmas, RemindName::CrossRanKingLiveness})
      RemindManager::Instance->RegisterCheckRemind(
          [this](const std::string& n) {
            // The count is a side effect only; the answer is still the controller's own number.
            ++recounts[n];
            return ctrl().GetRemindNum(n);
          },
          name);
  }
  // Stands a recording window in for the carnival window while it lives.
  RecordingWindow& RecordFlushes() {
    // Both windows use the same view name, so the real one has to give it up before the recorder
    // is made.
    ViewManager::Instance->UnRegisterView(ViewName::CrossRanKingView, &view());
    recorder_ = std::make_unique<RecordingWindow>(ViewName::CrossRanKingView);
    return *recorder_;
  }
  // Undoes RecordFlushes in reverse: the recorder goes before the real window takes its name back.
  // Without a recorder the real window was not unregistered, and nothing is done.
  void TearDown() override {
    if (recorder_) {
      recorder_.reset();
      ViewManager::Instance->RegisterView(&view(), ViewName::CrossRanKingView);
    }
  }
  // Publishes a copy, so a test can go on changing its own table and publish it again. The model's
  // later calls work with the new one.
  void SetCarnivalTable(const CrossGoldRankActTable& t) { CrossGoldRankActConfig = std::make_shared<const CrossGoldRankActTable>(t); }

  // Keyed by reminder name. A reminder that was not recounted has no entry, so comparing the whole
  // map also catches one that should have stayed quiet.
  std::map<std::string, int> recounts;
  std::unique_ptr<RecordingWindow> recorder_;
};

// The first message fills every part of the model, which gives the narrower messages after it
// known values to leave alone.
TEST_F(CarnivalModel, AnInfoUpdatesRecountsAndFlushesTheTypesItCarries) {
  CountRecounts();
  RecordingWindow& window = RecordFlushes();
  Push(AllTypes());
  EXPECT_EQ(data().GetOpenDay(), 2);
  EXPECT_EQ(data().GetLoginGiftFetchFlag(), 0);
  EXPECT_EQ(data().GetContinueChargeFlag(1), GameEnum::SERVER_CANRECEIVED);
  EXPECT_EQ(data().GetTotalRecord().tAwardList.size(), 3u);
  EXPECT_EQ(data().GetConsumeRankCost(), 900);
  ASSERT_TRUE(data().GetChristmasRecord());
  EXPECT_EQ(data().GetLimitShopList().size(), 1u);
  EXPECT_EQ(data().GetDiscountsIndex(1), 2);
  EXPECT_EQ(data().GetLivenessList().size(), 4u);
  // Nine tabs are flushed but there are six reminders, each recounted once by the one message.
  EXPECT_EQ(recounts.size(), 6u);
  for (const auto& [name, n] : recounts) EXPECT_EQ(n, 1) << name;
  std::vector<int> tabs;
  for (const auto& f : window.flushes) {
    EXPECT_EQ(f.key, "all");
    tabs.push_back(f.tab);
  }
  // A type's tab is its number plus one: type 1 flushes tab 2, type 9 tab 10.
  EXPECT_EQ(tabs, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10})) << "types 1 to 9 in order, at their tabs";

  // Type 6: the wishing tree and the day only.
  recounts.clear();
  window.flushes.clear();
  SCCrossRanKingInfo wish;
  wish.nType = 6;
  wish.nOpenDay = 3;
  // This flag, cur_get_day and the empty liveness list belong to other types. They differ from
  // what the model holds, so reading them in spite of the type would show in the checks below.
  wish.login_gift_fetch_flag = 1;
  wish.cur_get_day = 5;
  wish.data_liveness = std::vector<CrossRanKingLivenessTask>{};
  wish.christmas_list = CrossRanKingChristmas{25, {1, 1}, 0, 0};
  Push(wish);
  EXPECT_EQ(data().GetOpenDay(), 3);
  EXPECT_EQ(data().GetChristmasRecord()->nActorCount, 25);
  EXPECT_EQ(data().GetLoginGiftFetchFlag(), 0);
  EXPECT_EQ(data().GetContinueChargeFlag(1), GameEnum::SERVER_CANRECEIVED);
  EXPECT_EQ(data().GetLivenessList().size(), 4u);
  EXPECT_EQ(recounts, (std::map<std::string, int>{{RemindName::CrossRanKingChristmas, 1}}));
  ASSERT_EQ(window.flushes.size(), 1u);
  EXPECT_EQ(window.flushes[0].tab, TabIndex::cross_ran_king_christmas);

  // A type outside 0-9 moves the day only; a wishing-tree info without its record keeps it.
  for (int32_t type : {10, -1}) {
    recounts.clear();
    window.flushes.clear();
    SCCrossRanKingInfo odd = AllTypes();
    // The message still carries the data of all the types; only its type is out of range, once
    // above and once below.
    odd.nType = type;
    odd.nOpenDay = 7;
    odd.login_gift_fetch_flag = 1;
    Push(odd);
    EXPECT_EQ(data().GetOpenDay(), 7) << type;
    EXPECT_EQ(data().GetLoginGiftFetchFlag(), 0) << type;
    EXPECT_TRUE(recounts.empty()) << type;
    EXPECT_TRUE(window.flushes.empty()) << type;
  }
  SCCrossRanKingInfo bare;
  bare.nType = 6;
  Push(bare);
  EXPECT_EQ(data().GetChristmasRecord()->nActorCount, 25) << "no christmas_list: the record stays";
}

// Follows the state from open to closed and back, with the end time checked on its own in between.
TEST_F(CarnivalModel, TheStateOpensClosesAndGivesTheTimeLeft) {
  PushState(1, kNow + 90);
  EXPECT_TRUE(data().GetIsOpen());
  EXPECT_NEAR(static_cast<double>(data().GetRemainTime()), 90, 1);
  ASSERT_FALSE(hud().flushes.empty());
  EXPECT_EQ(hud().flushes.back().key, "icon_pos");
  const struct {
    int64_t end;
    int64_t left;
  } cases[] = {{0, 0}, {kNow - 5, 0}, {-30, 0}, {kNow + 3600, 3600}};
  // The end is set directly, without a message. No end, a past end and a negative one all give 0
  // seconds left.
  for (const auto& c : cases) {
    data().SetOverTime(c.end);
    EXPECT_NEAR(static_cast<double>(data().GetRemainTime()), static_cast<double>(c.left), 1) << c.end;
    // Needed beside the line above, whose tolerance of 1 would let a time of -1 pass.
    EXPECT_GE(data().GetRemainTime(), 0) << c.end;
  }
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossRanKingView));
  // The window has to be really open before the closing state comes, or finding it closed
  // afterwards would prove nothing.
  RunFrames(6);
  ASSERT_TRUE(view().IsOpen());
  PushState(0, kNow + 90);
  EXPECT_FALSE(data().GetIsOpen());
  EXPECT_FALSE(view().IsOpen()) << "closing the carnival closes its window";

  // The state as it was before it carried its end still decodes.
  std::string frame;
  // State 4 counts as open just as 1 does. The end that the frame lacks is read as 0 and replaces
  // the one from the push before, so no time is left.
  ProtocolPool::EncodeFrame(OneFieldState{4}, frame);
  sink().InjectBytes(frame);
  RunFrames(2);
  EXPECT_TRUE(data().GetIsOpen());
  EXPECT_EQ(data().GetOverTime(), 0);
  EXPECT_EQ(data().GetRemainTime(), 0);
}

// The first number is a day and not a set of bits: with 3 and 3 the third day itself is claimed.
// With 1 and 3, day 1 is claimed, day 2 went by unclaimed and has no state, day 3 can be claimed
// and the later days are still to come.
TEST_F(CarnivalModel, ContinuousRechargeDays) {
  data().SetContinueChargeData(1, 3);
  const std::optional<int> expect[] = {GameEnum::SERVER_ALREADYRECEIVED, std::nullopt, GameEnum::SERVER_CANRECEIVED,
                                       GameEnum::SERVER_UNRECEIVED, GameEnum::SERVER_UNRECEIVED};
  for (int day = 1; day <= 5; ++day) EXPECT_EQ(data().GetContinueChargeFlag(day), expect[day - 1]) << "day " << day;
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingContinueCharge), 1);
  data().SetContinueChargeData(3, 3);
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingContinueCharge), 0) << "the current day claimed";
}

// A row's state comes from its claim entry first and from the total second. With 600 and {1}, row
// 1 is claimed, row 2 at 500 can be claimed and row 3 is out of reach. With 1000 and {0, 2}, the 2
// counts as claimed, and row 3, which has no entry, can be claimed. Two rows are then open but the
// reminder is 1: it is a yes or no, not a count.
TEST_F(CarnivalModel, CumulativeRowsByTheirClaimsAndTheTotal) {
  const struct {
    int64_t total;
    std::vector<int32_t> ary;
    std::vector<int> states;
    int remind;
  } cases[] = {
      {50, {}, {ACT_ENUM::BTN_STATE_NO, ACT_ENUM::BTN_STATE_NO, ACT_ENUM::BTN_STATE_NO}, 0},
      {600, {1}, {ACT_ENUM::BTN_STATE_END, ACT_ENUM::BTN_STATE_CAN, ACT_ENUM::BTN_STATE_NO}, 1},
      // Longer than the table: read to the table's length.
      {5000, {1, 1, 1, 1, 1}, {ACT_ENUM::BTN_STATE_END, ACT_ENUM::BTN_STATE_END, ACT_ENUM::BTN_STATE_END}, 0},
      {1000, {0, 2}, {ACT_ENUM::BTN_STATE_CAN, ACT_ENUM::BTN_STATE_END, ACT_ENUM::BTN_STATE_CAN}, 1},
  };
  for (const auto& c : cases) {
    // Despite its name this call stores the record; GetTotalRecord reads it back.
    data().GetCommonDailyTotalRecharge({c.total, c.ary});
    const CrossRanKingTotalRecord& r = data().GetTotalRecord();
    EXPECT_EQ(r.nDailyTotalRecharge, c.total);
    std::vector<int> states;
    for (const CrossRanKingTotalAward& a : r.tAwardList) {
      states.push_back(a.nStatus);
      EXPECT_EQ(a.act_type, 4);
    }
    EXPECT_EQ(states, c.states) << c.total;
    EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingTotalCharge), c.remind) << c.total;
  }
  // The pointer leads to the model's own record, not to a copy. An index without data gives the
  // empty alternative.
  EXPECT_EQ(std::get<const CrossRanKingTotalRecord*>(data().GetDataInfo(1)), &data().GetTotalRecord());
  EXPECT_TRUE(std::holds_alternative<std::monostate>(data().GetDataInfo(4)));
  // The states are written to the record's list, so the shared table must come through unchanged.
  EXPECT_EQ(CrossGoldRankActConfig->TotalChargeCfg[1].zs, 500) << "the table's rows stay as they were";
}

TEST_F(CarnivalModel, TheWishingTreeBarAndReminder) {
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingChristmas), 0) << "no record yet";
  data().SetChristmasStoreFlag(3);
  EXPECT_FALSE(data().GetChristmasRecord()) << "the store flag needs a record";

  // The first segment of the bar is 12 percent wide and the other four 22 each, 100 in all. Within
  // a segment the bar grows evenly: 5 draws are half the way to the milestone at 10, so 6, and 15
  // are half the way from 10 to 20, so 12 + 11 = 23. Past the last milestone it stays at 100.
  const struct {
    int64_t draws;
    double percent;
  } bar[] = {{0, 0}, {5, 6}, {10, 12}, {15, 23}, {50, 100}, {80, 100}};
  for (const auto& c : bar) {
    data().GetCommonChristmas(CrossRanKingChristmas{c.draws, {}, 0, 0});
    EXPECT_DOUBLE_EQ(data().GetChristmasRecord()->nPerCont, c.percent) << c.draws;
  }
  // Two equal milestones: the segment is full once reached, not a division by zero. Past the
  // last of fewer than five: the sum of their segments.
  CrossGoldRankActTable equal = SmallTable();
  equal.WishingTreeCfg.drawAwards = {{10, {}}, {10, {}}, {20, {}}};
  SetCarnivalTable(equal);
  // With 10 draws both equal milestones are reached, 12 + 22 = 34. With 15 half of the third
  // segment is added, 34 + 11 = 45. With 40 all three are full, 12 + 22 + 22 = 56.
  const struct {
    int64_t draws;
    double percent;
  } guarded[] = {{10, 34}, {15, 45}, {40, 56}};
  for (const auto& c : guarded) {
    data().GetCommonChristmas(CrossRanKingChristmas{c.draws, {}, 0, 0});
    EXPECT_DOUBLE_EQ(data().GetChristmasRecord()->nPerCont, c.percent) << c.draws;
  }
  // The checks below need the five milestones of the small table again.
  SetCarnivalTable(SmallTable());

  // Milestones in table order with their tags; a short tag list leaves the rest unclaimed.
  data().GetCommonChristmas(CrossRanKingChristmas{25, {1}, 0, 1});
  const CrossRanKingChristmasRecord& r = *data().GetChristmasRecord();
  ASSERT_EQ(r.tSortData.size(), 5u);
  EXPECT_EQ(r.tSortData[0].status, 1);
  // The status is the claim tag alone: 25 draws have reached the second milestone at 20, yet it
  // reads 0 because the tag list ends before it.
  EXPECT_EQ(r.tSortData[1].status, 0);
  EXPECT_EQ(r.tSortData[4].count, 50);
  EXPECT_EQ(r.tClientShowLib.size(), 1u);
  EXPECT_EQ(r.nStoreFlag, 1);

  // One ground is enough for the reminder: a reached milestone without a tag, draws left, or items
  // in the store. With 25 draws and {1}, the milestone at 20 is open; with {1, 1} nothing is, as
  // the third lies beyond 25.
  const struct {
    const char* what;
    CrossRanKingChristmas record;
    int store_count;
    int remind;
  } reminders[] = {
      {"store emptied, a reached milestone unclaimed", {25, {1}, 0, 1}, 0, 1},
      {"store emptied, draws left", {5, {}, 2, 1}, 0, 1},
      {"store emptied, nothing else", {25, {1, 1}, 0, 1}, 0, 0},
      {"items in the store", {5, {}, 0, 0}, 2, 1},
  };
  for (const auto& c : reminders) {
    data().GetCommonChristmas(c.record);
    // Has to follow the record, which brings a store flag of its own. The count then overrides it:
    // the first three rows arrive with flag 1 and end at 0, the last arrives with 0 and ends at 1.
    data().SetChristmasStoreFlag(c.store_count);
    EXPECT_EQ(data().GetChristmasRecord()->nStoreFlag, c.store_count > 0 ? 1 : 0) << c.what;
    EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingChristmas), c.remind) << c.what;
  }
}

// A place needs both the order in the list and the total its row asks for, so leading the list is
// not enough for first place.
TEST_F(CarnivalModel, RankingPlacesAndThePlayersRank) {
  data().SetConsumeRankList({{{1, "甲", 800, 0, 1}, {2, "乙", 600, 1, 2}}, 0, 0});
  // Despite its name this call returns the places, worked out from the list stored before. The
  // leader with 800 misses the 1000 of place 1 and takes place 2, which moves the 600 to place 3.
  std::vector<CrossRanKingRankPlace> places = data().SetConsumeRankInfo();
  ASSERT_EQ(places.size(), 3u);
  EXPECT_FALSE(places[0].occupant) << "nobody reaches 1000";
  ASSERT_TRUE(places[1].occupant);
  EXPECT_EQ(places[1].occupant->totalVal, 800);
  ASSERT_TRUE(places[2].occupant);
  EXPECT_EQ(places[2].occupant->name, "乙");
  data().SetConsumeRankList({{{1, "", 800, 0, 1}}, 0, 0});
  places = data().SetConsumeRankInfo();
  EXPECT_FALSE(places[1].occupant) << "an entry without a name is an empty place";

  CrossGoldRankActTable two = SmallTable();
  // A row reads: total needed, first rank, last rank. Ranks 2 and 3 share the second row and its
  // 500.
  two.CrossChargeRankCfg.rankList = {{1000, 1, 1, {}}, {500, 2, 3, {}}};
  SetCarnivalTable(two);
  // The player is found in the list by this id, not by name.
  role().SetAttr(OBJ_ATTR::ENTITY_ID, 33);
  // In the first case 1200 takes rank 1, 700 opens the second row at rank 2 and the player's 600
  // follows at 3. In the last case the player leads with 900 but falls short of 1000, so counting
  // starts at rank 2. A rank of 0 means no place.
  const struct {
    const char* what;
    std::vector<CrossRanKingRankEntry> ary;
    int rank;
  } ranks[] = {
      {"third behind 1200 and 700", {{10, "a", 1200}, {11, "b", 700}, {33, "me", 600}}, 3},
      {"second behind 1200", {{10, "a", 1200}, {33, "me", 700}}, 2},
      {"first row", {{33, "me", 1500}}, 1},
      {"below every row", {{10, "a", 1200}, {33, "me", 100}}, 0},
      {"not ranked", {{10, "a", 1200}}, 0},
      {"first place below the first row: that row's first rank", {{33, "me", 900}, {10, "a", 800}}, 2},
  };
  for (const auto& c : ranks) {
    data().SetConsumeRankList({c.ary, 0, 0});
    EXPECT_EQ(data().GetMyConsumeRankName(), c.rank) << c.what;
  }
  EXPECT_EQ(data().ConsumeRankRankAwardCfg().size(), 2u);
}

// The resulting flags are 0 for not reached, 1 for claimable and 2 for claimed. A server flag of 1
// gives claimed; with 0 the value decides, so 59 against the second row's 60 is still 0. Tasks
// beyond the table's four rows are dropped.
TEST_F(CarnivalModel, LivenessTasksPairWithTheTableByPosition) {
  const struct {
    const char* what;
    std::vector<CrossRanKingLivenessTask> tasks;
    std::vector<int> flags;
  } cases[] = {
      {"reached, short, claimed, reached but claimed", {{1, 30, 0}, {2, 59, 0}, {3, 10, 1}, {4, 200, 1}}, {1, 0, 2, 2}},
      {"an unknown server flag is not claimable", {{1, 30, 2}}, {0}},
      {"longer than the table", {{1, 30, 0}, {2, 60, 0}, {3, 90, 0}, {4, 120, 0}, {5, 999, 0}}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    data().GetCommonLiveness(c.tasks);
    std::vector<int> flags;
    for (const CrossRanKingLivenessItem& i : data().GetLivenessList()) flags.push_back(i.flag);
    EXPECT_EQ(flags, c.flags) << c.what;
  }
  // Read from the last case, where all four tasks can be claimed. This reminder is a count, unlike
  // the yes or no of the cumulative rows.
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingLiveness), 4);
  EXPECT_EQ(data().GetLivenessList()[1].config.value, 60);
  data().GetCommonLiveness(std::nullopt);
  EXPECT_EQ(data().GetLivenessList().size(), 4u) << "no data_liveness: the list stays";
}

TEST_F(CarnivalModel, RemindersDoNotDependOnTheCarnivalBeingOpen) {
  Push(AllTypes());
  // Closes the carnival after its data came in; the reminders below must keep their numbers.
  PushState(0, 0);
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingLogin), 1);
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingCharge), 0);
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingTotalCharge), 1) << "150 reaches row 1";
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingChristmas), 1) << "three draws left";
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::CrossRanKingLiveness), 1);
  EXPECT_EQ(data().GetOneLimitShopCfgByIndex(2)->price, 20);
  // An unknown index gives null, so a caller has to check before reading the row.
  EXPECT_EQ(data().GetOneLimitShopCfgByIndex(9), nullptr);
  EXPECT_EQ(data().GetDiscountsIndex(4), 1) << "a slot without a record offers its first tier";
}

// The button chosen sets the number of particles: 1, 3 and 5 for buttons 1 to 3, none for a
// fourth. Results 0 and 2 start none, even with button 2, which gives three on result 1.
TEST_F(CarnivalModel, TheDrawFliesFromTheScratchOnResultOneOnly) {
  // The values before anything was set: the first button, and both positions at zero.
  EXPECT_EQ(scratch().GetCurIndex(), 1);
  EXPECT_EQ(scratch().GetXunbaoEffectPos().first.x, 0);
  EXPECT_EQ(scratch().GetXunbaoEffectPos().second.y, 0);
  const struct {
    int result;
    int button;
    size_t particles;
  } cases[] = {{0, 2, 0}, {2, 2, 0}, {1, 1, 1}, {1, 2, 3}, {1, 3, 5}, {1, 4, 0}};
  for (const auto& c : cases) {
    // The flights of earlier cases may still be listed, so only those added past this size are
    // counted and checked.
    const size_t before = effects().GetView()->GetFlights().size();
    // The button and the two positions must be set before the effect starts, since the flights are
    // made from them.
    scratch().SetCurIndex(c.button);
    scratch().SetXunbaoEffectPos({100, 200}, {500, 40});
    data().StartEffect(c.result);
    const auto& flights = effects().GetView()->GetFlights();
    ASSERT_EQ(flights.size() - before, c.particles) << c.result << "/" << c.button;
    for (size_t i = before; i < flights.size(); ++i) {
      EXPECT_EQ(flights[i].start.x, 100);
      EXPECT_EQ(flights[i].end.y, 40);
      EXPECT_DOUBLE_EQ(flights[i].time, 1);
    }
  }
}

// Only the number owned is coloured, green from the needed count on and red below it; owning
// exactly 2 of 2 is already green. The text comes from a static function, so no host is needed.
TEST(CarnivalSmallCell, TheCountUnderTheCellByTheBag) {
  const struct {
    int64_t own, need;
    const char* text;
  } cases[] = {{3, 2, "{wordcolor;00FF00;3}/2"}, {2, 2, "{wordcolor;00FF00;2}/2"}, {1, 2, "{wordcolor;FF0000;1}/2"}};
  for (const auto& c : cases) EXPECT_EQ(CommonSmallCell::CountText(c.own, c.need), c.text);
}

}  // namespace
