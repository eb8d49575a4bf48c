// The records and red dots of the login, online, liveness, task and thanking pages, built from
// small records and configs on their own (the frame clock set by the test).
#include <gtest/gtest.h>

#include <vector>

#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_login_records.h"
#include "runtime/status.h"

namespace task_records_test {

namespace fl = festival_logins;
// Short names for the three server states a row can hold, so the expected lists below read as one
// letter per row.
constexpr int U = GameEnum::SERVER_UNRECEIVED;
constexpr int C = GameEnum::SERVER_CANRECEIVED;
constexpr int A = GameEnum::SERVER_ALREADYRECEIVED;
const FestivalCall kCall{.view_name = "CommonNewActivityView8"};

// The ids run up from 23, so Awards(2) holds ids 23 and 24. The tests below mostly tell lists
// apart by their length.
std::vector<AwardEntry> Awards(int n) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = 23 + k, .count = 1});
  return out;
}

// Returns a reference into `p`, or to a shared default page when `p` holds another type, so a
// wrong type fails an expectation instead of dereferencing null. Callers that pass a temporary
// record must copy the result, as `const auto x = As<...>(...)` does, because the reference dies
// with the temporary at the end of the statement.
template <class Page>
const Page& As(const FestivalPageRecord& p) {
  static const Page none{};
  return p.As<Page>() ? *p.As<Page>() : none;
}

// The frame clock at `now` for one test.
struct FrameClockAt {
  // `saved` is initialised before the body overwrites the global clock. The destructor puts it
  // back even when a failed ASSERT leaves the test early, so later tests do not inherit this time.
  explicit FrameClockAt(double now) : saved(Status::NowTime) { Status::NowTime = now; }
  ~FrameClockAt() { Status::NowTime = saved; }
  double saved;
};

TEST(FestivalTaskRecords, LoginDefaultsAndTheConsecutiveLoginsServerStates) {
  const LoginAwardConfig gift{Awards(2)};
  const auto none = As<LoginAwardPageRecord>(fl::LoginAward(kCall, nullptr, &gift));
  EXPECT_EQ(none.nStatus, 1);
  EXPECT_TRUE(none.tAwards.empty());
  EXPECT_EQ(fl::LoginAwardCount(kCall, nullptr, &gift), 0);
  const FestivalLoginAwardRecord today{U};
  EXPECT_EQ(As<LoginAwardPageRecord>(fl::LoginAward(kCall, &today, &gift)).tAwards.size(), 2u);
  EXPECT_EQ(fl::LoginAwardCount(kCall, &today, &gift), 1);

  // The server's states as sent: row 3 claimable gives the dot whatever the others hold.
  const ContinueLoginConfig rows = {{Awards(1)}, {Awards(1)}, {Awards(1)}, {Awards(1)}};
  // One flag per config row, in row order: rows 1 and 4 claimed, row 2 not yet claimable, row 3
  // claimable.
  const FestivalContinueLoginRecord flags{{A, U, C, A}};
  EXPECT_EQ(fl::ContinueLoginCount(kCall, &flags, &rows), 1);
  const auto built = As<ContinueLoginPageRecord>(fl::ContinueLogin(kCall, &flags, &rows));
  std::vector<std::pair<int, int>> order;
  for (const ContinueLoginItem& row : built.tListLogin) order.push_back({row.index, row.nStatus});
  // Claimed rows move behind the rest, and index order holds within both groups: 2, 3, then 1, 4.
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, U}, {3, C}, {1, A}, {4, A}}));
  EXPECT_EQ(built.tListLogin.front().view_name, "CommonNewActivityView8");
  EXPECT_EQ(As<ContinueLoginPageRecord>(fl::ContinueLogin(kCall, nullptr, &rows)).nDailyLogin, 0);
  // Two flags for four rows: rows 3 and 4 have no flag and must not light the dot.
  const FestivalContinueLoginRecord none_claimable{{A, U}};
  EXPECT_EQ(fl::ContinueLoginCount(kCall, &none_claimable, &rows), 0);
}

TEST(FestivalTaskRecords, OnlineTimeCountsOnByTheFrameClockAndItsDotAtTheStore) {
  FrameClockAt clock(1000);
  const OnlineAwardConfig rows = {{300, Awards(1)}, {450, Awards(1)}, {600, Awards(1)}, {0, Awards(1)}};
  // 500 s reported 30 s of frame clock ago.
  FestivalOnlineAwardRecord r{500, {0, 0, 0, 0, 0}};
  // The frame time at which the 500 s were reported. The page adds the time since then: 500 +
  // (1000 - 970) = 530.
  r.nOnLineTimeSever = 970;
  const auto built = As<OnlineAwardPageRecord>(fl::OnlineAward(kCall, &r, &rows));
  EXPECT_EQ(built.nOnlineTime, 530);
  ASSERT_EQ(built.tListAwards.size(), 4u) << "config order, a flag without a row skipped";
  EXPECT_EQ(built.tListAwards[2].onlineTime, 600);
  // At the store 500 s: 300 and 450 count, 600 only at a later store, a row without a target never.
  r.nOnLineTimeSever = 1000;
  EXPECT_EQ(fl::OnlineAwardCount(kCall, &r, &rows), 2);
  // 620 s also passes the 600 target, so three rows count. The row whose target is 0 still stays
  // out.
  r.nOnLineTime = 620;
  EXPECT_EQ(fl::OnlineAwardCount(kCall, &r, &rows), 3);
  // Row 1 is claimed, row 2 is open, and rows 3 and 4 have no flag, so only row 2 counts although
  // 620 s meets three targets.
  r.tOnlineFlags = {1, 0};
  EXPECT_EQ(fl::OnlineAwardCount(kCall, &r, &rows), 1) << "claimed rows and rows without a flag do not count";
  r.nOnLineTime = -50;
  EXPECT_EQ(fl::OnlineAwardCount(kCall, &r, &rows), 0);
  EXPECT_EQ(As<OnlineAwardPageRecord>(fl::OnlineAward(kCall, &r, &rows)).nOnlineTime, 0) << "below 0 counts from 0";
}

TEST(FestivalTaskRecords, LivenessIsClaimableOnlyWithEveryAimMetAndItsFlagUnclaimed) {
  struct Case {
    const char* what;
    // The record's counts, not the config's aims, set the length of the built list. With no counts
    // there is nothing left unmet, so the last case is claimable even though the config holds two
    // aims.
    std::vector<int64_t> counts;
    int32_t flag;
    int32_t want_flag;
    int dot;
  };
  const LivenessConfig aims{{5, 10}, Awards(2)};
  const Case cases[] = {
      {"met, unclaimed", {5, 12}, GameEnum::COMMON_SERVER_UNRECEIVED, 2, 1},
      {"met, claimed", {5, 12}, 1, 1, 0},
      {"one short", {4, 12}, GameEnum::COMMON_SERVER_UNRECEIVED, GameEnum::COMMON_SERVER_UNRECEIVED, 0},
      {"no aims", {}, GameEnum::COMMON_SERVER_UNRECEIVED, 2, 1},
  };
  for (const Case& c : cases) {
    const FestivalLivenessRecord r{c.counts, c.flag};
    const auto built = As<LivenessPageRecord>(fl::Liveness(kCall, &r, &aims));
    EXPECT_EQ(built.nFlag, c.want_flag) << c.what;
    EXPECT_EQ(fl::LivenessCount(kCall, &r, &aims), c.dot) << c.what;
    ASSERT_EQ(built.tCurrentAmisList.size(), c.counts.size()) << c.what;
    // The empty case has no second entry to read. For the others, the size ASSERT above keeps
    // index 1 in range.
    if (!c.counts.empty()) {
      EXPECT_EQ(built.tCurrentAmisList[1].questVal, 10) << c.what;
    }
  }
  EXPECT_EQ(As<LivenessPageRecord>(fl::Liveness(kCall, nullptr, &aims)).nFlag, 0);
}

TEST(FestivalTaskRecords, TaskRewardDotStopsAtItsCapAndWithoutABatchSize) {
  struct Case {
    int64_t done, batch;
    int32_t limit, taken;
    int dot;
  };
  // Rewards earned are done / batch, held to the limit when that is above 0, and the dot needs
  // more earned than taken. 9 / 3 = 3 against 2 taken lights it, while a limit of 2 cuts the 3 to
  // 2 and leaves nothing. A batch of 0 or less must be ruled out before dividing.
  const Case cases[] = {
      {7, 3, 0, 2, 0},  // two earned, two taken
      {9, 3, 0, 2, 1},  // a third earned
      {9, 3, 2, 2, 0},  // the cap reached: nothing left to take
      {9, 3, 2, 1, 1},
      {9, 0, 0, 0, 0},  // no batch size
      {9, -3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const FestivalTaskRewardRecord r{c.done, c.taken};
    const TaskRewardConfig cfg{c.batch, c.limit, Awards(1)};
    EXPECT_EQ(fl::TaskRewardCount(kCall, &r, &cfg), c.dot) << c.done << "/" << c.batch << " cap " << c.limit << " taken " << c.taken;
    const auto built = As<TaskRewardPageRecord>(fl::TaskReward(kCall, &r, &cfg));
    // The page carries the limit and batch as configured, even the batch of -3 that gives no dot.
    EXPECT_EQ(built.nGetLimit, c.limit);
    EXPECT_EQ(built.nNeedMons, c.batch);
  }
}

TEST(FestivalTaskRecords, TaskAimsHappyAchievementAndThanking) {
  // The daily task: one aim per award list, the first two with kills and recharge.
  const FestivalDailyTaskRecord kills{40, 300};
  // Targets of 50 kills and 200 recharge, then one award list per aim. The third list has neither
  // a target nor a count of its own.
  const DailyTaskConfig task{50, 200, {Awards(1), Awards(2), Awards(1)}};
  const auto aims = As<DailyTaskPageRecord>(fl::DailyTask(kCall, &kills, &task)).tAimList;
  ASSERT_EQ(aims.size(), 3u);
  EXPECT_EQ(aims[0].questVal, 50);
  EXPECT_EQ(aims[0].itemCount, 40);
  // Progress is not cut to its target: 300 is shown against 200.
  EXPECT_EQ(aims[1].itemCount, 300);
  EXPECT_EQ(aims[1].tRewardList.size(), 2u);
  EXPECT_EQ(aims[2].itemCount, 0);
  EXPECT_EQ(aims[2].viewName, "CommonNewActivityView8");

  // The happy achievement: no record without data; a fourth target has no progress.
  const HappyAchievementConfig targets{{10, 20, 30, 40}, 100, Awards(1)};
  // Unlike the login and liveness pages, which fall back to default values without data, this one
  // yields an empty record.
  EXPECT_FALSE(fl::HappyAchievement(kCall, nullptr, &targets));
  // Three progress values, then the achievement points. The 60 must land in nAhievePoint and not
  // become the fourth target's progress.
  const FestivalHappyAchievementRecord points{3, 4, 5, 60};
  const auto happy = As<HappyAchievementPageRecord>(fl::HappyAchievement(kCall, &points, &targets));
  ASSERT_EQ(happy.tAimList.size(), 4u);
  EXPECT_EQ(happy.tAimList[2].itemCount, 5);
  EXPECT_EQ(happy.tAimList[3].itemCount, 0);
  EXPECT_EQ(happy.tAimList[3].questVal, 40);
  EXPECT_EQ(happy.nAhievePoint, 60);
  EXPECT_EQ(happy.nTargetPoint, 100);

  // The thanking award: both counts exactly at their targets while unclaimed.
  struct Case {
    const char* what;
    FestivalThankMotherRecord r;
    int32_t status;
    int dot;
  };
  const ThankMotherConfig quests{{{3}, {5}}, Awards(1)};
  // The claimable state is worked out from the counts, since the record itself says unreceived in
  // the first case. A missing second count fails the 5 however high the first is, and a claimed
  // record stays claimed with both counts met.
  const Case cases[] = {
      {"both at target", {GameEnum::COMMON_SERVER_UNRECEIVED, {3, 5}}, C, 1},
      {"harvest short", {GameEnum::COMMON_SERVER_UNRECEIVED, {3, 4}}, GameEnum::COMMON_SERVER_UNRECEIVED, 0},
      {"harvest count missing", {GameEnum::COMMON_SERVER_UNRECEIVED, {9}}, GameEnum::COMMON_SERVER_UNRECEIVED, 0},
      {"claimed", {GameEnum::COMMON_SERVER_ALREADYRECEIVED, {3, 5}}, GameEnum::COMMON_SERVER_ALREADYRECEIVED, 0},
  };
  for (const Case& c : cases) {
    const auto built = As<ThankMotherPageRecord>(fl::ThankMother(kCall, &c.r, &quests));
    EXPECT_EQ(built.nStatus, c.status) << c.what;
    EXPECT_EQ(fl::ThankMotherCount(kCall, &c.r, &quests), c.dot) << c.what;
    // The second quest's target reaches the page in every case, whatever the record's status or
    // counts.
    EXPECT_EQ(built.nTharvestCfg, 5) << c.what;
  }
  // Targets missing count as 0: any count meets them.
  const ThankMotherConfig no_targets{{}, Awards(1)};
  // No counts and no targets: both sides read as 0, and 0 meets 0, so the dot is lit.
  const FestivalThankMotherRecord fresh{GameEnum::COMMON_SERVER_UNRECEIVED, {}};
  EXPECT_EQ(fl::ThankMotherCount(kCall, &fresh, &no_targets), 1);
  const auto none = As<ThankMotherPageRecord>(fl::ThankMother(kCall, nullptr, &quests));
  EXPECT_NE(none.nStatus, C) << "nothing is offered without data";
  // A null record differs from the empty one above: without data there is no dot, while an empty
  // record can still be claimable.
  EXPECT_EQ(fl::ThankMotherCount(kCall, nullptr, &quests), 0);
}

}  // namespace task_records_test
