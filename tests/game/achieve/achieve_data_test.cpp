// The achievement model on small tables: the event ids, the packed flags, the group order and
// counts, the liveness lists, event counts, the group tab request, the medal and the experience
// challenge figures.
#include <gtest/gtest.h>

#include "achieve_host.h"
#include "game/achieve/achieve_event_id.h"
#include "config/server/strength_index.h"
#include "game/equipment/equipment_data.h"
#include "game/time/time_ctrl.h"

namespace {

using achieve_test::Ach;
using achieve_test::Pack;
using achieve_test::Prize;
using achieve_test::Task;

// Checks about one id in ten. Where an enumeration counts up by itself, a name dropped or added
// shifts each value after it, so the first failing pair brackets the place to within ten ids.
TEST(AchieveEventIds, RunFromZeroWithoutGaps) {
  using namespace ACHIEVE_ATOM_EVENT_ID;
  // The list ends with three neighbours, 110, 111 and 112: the last event and the bound after it.
  // The host's event table has 113 rows because it covers 0 to 112, the bound included.
  const std::pair<int, int> every_tenth[] = {
      {ACHIEVE_EVENT_ID_NONE, 0},      {ACHIEVE_EVENT_ADD_FRIEND, 10},         {ACHIEVE_EVENT_EQUIP_HOLE, 20},
      {ACHIEVE_EVENT_GUILD_LEVEL_UP, 30}, {ACHIEVE_EVENT_CONSUMER_YUANBAO, 40}, {ACHIEVE_EVENT_DIAMOND_COUNT_CHANGE, 50},
      {ACHIEVE_EVENT_GEM_SUIT_COUNT, 60}, {ACHIEVE_DRAW_YU_BAO, 70},             {ACHIEVE_CONTRIBUTE_YB, 80},
      {ACHIEVE_BATTLE, 90},            {ACHIEVE_INNER_LEVEL_UP, 100},          {ACHIEVE_ORVELL_SHENDIAN_TIMES, 110},
      {ACHIEVE_KILL_BOSS_TIMES, 111},  {MAX_ATOM_EVENT_ID, 112},
  };
  for (auto [id, want] : every_tenth) EXPECT_EQ(id, want);
}

// Model() builds the model on its first call and returns the same object afterwards, so a test
// calls Tables() first. A test that changes its tables midway needs Rebuild() to see them.
class AchieveModel : public AchieveHost {};

TEST_F(AchieveModel, FlagsUnpackFourToAnElementAndKeepWhatTheListDoesNotReach) {
  Tables({Ach(0, 0), Ach(1, 0), Ach(2, 0), Ach(3, 0), Ach(4, 1), Ach(5, 1)});
  AchieveData& m = Model();
  EXPECT_TRUE(m.GetSignNum().empty()) << "no counts before the first full state";
  EXPECT_EQ(m.GetChangQiData(), 0);

  // Element 0 covers ids 0 to 3 and element 1 covers ids 4 to 7. The pairs {1, 0} and {0, 1} pack
  // to 1 + 8 = 9, which marks 4 as finished and 5 as claimed.
  m.SetAchieveData(Info({0, Pack({{1, 0}, {0, 1}})}));
  EXPECT_EQ(m.GetAwardType(4).finish, 1);
  EXPECT_EQ(m.GetAwardType(5).reward, 1);
  // 9: achievement 0 finished, 1 claimed, 2 and 3 neither; ids 4 and 5 keep their records.
  m.SetAchieveData(Info({9}));
  struct Case {
    int id, finish, reward;
  } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 0}, {4, 1, 0}, {5, 0, 1}};
  // 9 is binary 1001: bit 0 is the finished bit of id 0 and bit 3 the claimed bit of id 1. The
  // single element ends at id 3, so 4 and 5 still show what the earlier message set.
  for (const Case& c : cases) {
    EXPECT_EQ(m.GetAwardType(c.id).finish, c.finish) << c.id;
    EXPECT_EQ(m.GetAwardType(c.id).reward, c.reward) << c.id;
  }
  // Ids past the highest (6 and 7 of the second element) are not kept, and a longer list is
  // read no further.
  m.SetAchieveData(Info({0, 0xFFu, 0xFFu}));
  // The highest id here is 5. 0xFF in the second element would also mark 6 and 7, and the third
  // element starts at 8, so neither may create a record.
  EXPECT_EQ(m.reward_flag_t.count(6), 0u);
  EXPECT_EQ(m.reward_flag_t.count(8), 0u);
  // The host names five groups and the counts run from index 0 to 5 inclusive, hence six entries.
  EXPECT_EQ(m.GetSignNum().size(), 6u) << "every group 0 to Group";
  EXPECT_EQ(m.GetSignNum()[0], 0);
  EXPECT_EQ(m.GetSignNum()[1], 0) << "4 and 5 are claimed now";

  // A message without lists is not "everything unfinished".
  ClearLog();
  // A default message has neither list set, unlike one from Info(), which assigns both even when
  // they are empty. Achievement 4 was left finished by 0xFF, so its record shows whether the
  // message was wrongly read as zeros.
  m.SetAchieveData(SCAchieveInfo{});
  EXPECT_EQ(m.GetAwardType(4).finish, 1);
  EXPECT_TRUE(LogHas("SCAchieveInfo without flags and counts"));
}

TEST_F(AchieveModel, AGroupShowsClaimableThenUnfinishedThenClaimed) {
  // Group 1 holds 2, 3, 5 and 7, group 0 holds 0, 1 and 4, and group 4 holds only 6. The gaps
  // between group 1's ids make a wrong sort visible.
  Tables({Ach(0, 0), Ach(1, 0), Ach(2, 1), Ach(3, 1), Ach(4, 0), Ach(5, 1), Ach(6, 4), Ach(7, 1)});
  AchieveData& m = Model();
  // Before the first full state a finished achievement changes its record only.
  m.SetSuccessData({3, 0});
  EXPECT_TRUE(m.GetSignNum().empty());
  EXPECT_EQ(m.GroupFlag(1), 0);
  EXPECT_EQ(m.GetAwardType(3).finish, 1);

  // 5 claimed, 3 unfinished, 7 and 2 finished.
  m.SetAchieveData(Info({Pack({{0, 0}, {0, 0}, {1, 0}, {0, 0}}), Pack({{0, 0}, {1, 1}, {0, 0}, {1, 0}})}));
  // Claimable rows come first (2, 7), then the unfinished 3, then the claimed 5, with ids
  // ascending inside each part. 5 has both bits set, so claimed outweighs finished.
  EXPECT_EQ(Ids(m.GetAchieveListData(1)), (std::vector<int>{2, 7, 3, 5}));
  EXPECT_EQ(m.GetSignNum()[1], 2);
  EXPECT_EQ(m.GetGrowUpData(), 0);
  // A flag and not a count: two rows of group 1 can be claimed here and it still reads 1. It falls
  // to 0 further down, once both 2 and 7 are claimed.
  EXPECT_EQ(m.GetLoadingData(), 1);
  // A claim moves the row below the unclaimed ones; any non-zero result counts as claimed.
  m.SetRewardResultData({2, 2});
  // The message holds the result first and the id second. 2 joins 5 among the claimed rows and
  // stands before it by id, while the unfinished 3 now follows 7 directly.
  EXPECT_EQ(Ids(m.GetAchieveListData(1)), (std::vector<int>{7, 3, 2, 5}));
  EXPECT_EQ(m.GetSignNum()[1], 1);
  // 7 was the last claimable row of any group, so the flag of group 1 and the one over all groups
  // drop together.
  m.SetRewardResultData({1, 7});
  EXPECT_EQ(m.GetLoadingData(), 0);
  EXPECT_EQ(m.GetAchievementData(), 0);
  // A claimable achievement of group 0 counts.
  m.SetSuccessData({4, 9});
  // The second field of the success message is kept as badge_id, apart from the achievement's
  // record.
  EXPECT_EQ(m.badge_id, 9);
  EXPECT_EQ(m.GetChangQiData(), 1);
  EXPECT_EQ(m.GetAchievementData(), 1);
  EXPECT_EQ(m.GetGroupData(1).size(), 4u);
  // The group's tables stay in id order whatever the state of their rows: 2 is claimed by now and
  // still leads here, though it has sunk in the sorted list. Nth counts from 1.
  EXPECT_EQ(m.GetGroupData(1).front()->Nth(1)->id, 2);

  // Ids outside the tables change nothing.
  ClearLog();
  // An unknown id must not create a record through a map lookup, so both 99 and -1 are checked for
  // absence after the calls.
  m.SetSuccessData({99, 0});
  m.SetRewardResultData({1, -1});
  EXPECT_EQ(m.reward_flag_t.count(99), 0u);
  EXPECT_EQ(m.reward_flag_t.count(-1), 0u);
  EXPECT_TRUE(LogHas("achievement 99, which has no table"));
}

TEST_F(AchieveModel, GroupNamesAndTheTabRequest) {
  Tables({Ach(0, 0), Ach(1, 1), Ach(2, 4), Task(3)});
  AchieveData& m = Model();
  EXPECT_EQ(m.GetAchieveNameList(), (std::vector<std::string>{"传奇", "登录", "成长", "降妖", "副本"}));
  // The argument is an achievement id and the stored request is that achievement's group: 2 lies
  // in group 4.
  m.SetTabbarIndex(2);
  EXPECT_EQ(m.GetTabbarIndex(), 4);
  // The request must already be 4 before this call and the next. Otherwise a request left alone
  // could not be told from one reset to 0.
  m.SetTabbarIndex(3);
  EXPECT_EQ(m.GetTabbarIndex(), 4) << "a liveness row leaves the request";
  m.SetTabbarIndex(0);
  EXPECT_EQ(m.GetTabbarIndex(), 4) << "group 0 is not searched";
  m.SetTabbarIndex(1);
  EXPECT_EQ(m.GetTabbarIndex(), 1);
  // Without an id the request is cleared to 0, whatever was asked before.
  m.SetTabbarIndex();
  EXPECT_EQ(m.GetTabbarIndex(), 0);
}

TEST_F(AchieveModel, LivenessTasksListUnfinishedFirstAndTheIdleMapRowsInFront) {
  struct Case {
    const char* what;
    std::vector<int> multi;
    std::vector<int> order;
  } cases[] = {
      {"plain", {}, {2, 4, 9}},
      {"9 on the idle map", {9}, {9, 2, 4}},
      {"two on the idle map: the last visited ends first", {2, 9}, {9, 2, 4}},
      {"4 and 9", {4, 9}, {9, 4, 2}},
  };
  // The unfinished-first order is 2, 4, 9, and each idle-map row met on the walk is then moved to
  // the front. For {4, 9} that gives 4, 2, 9 and then 9, 4, 2.
  for (const Case& c : cases) {
    auto multi = [&](int id) { return std::find(c.multi.begin(), c.multi.end(), id) != c.multi.end(); };
    // The prizes are given against their id order: event 114 carries 40 points and 113 carries 20.
    // Sorting by points must therefore yield 11 before 10.
    Tables({Task(2, multi(2)), Task(4, multi(4)), Task(9, multi(9)), Prize(10, 114), Prize(11, 113)});
    // Rebuild() and not Model(), which would return the model made from the previous case's rows.
    AchieveData& m = Rebuild();
    // 4 finished, 2 unfinished, 9 claimed.
    m.SetAchieveData(Info({Pack({{0, 0}, {0, 0}, {0, 0}, {0, 0}}), Pack({{1, 0}, {0, 0}, {0, 0}, {0, 0}}),
                           Pack({{0, 0}, {0, 1}, {0, 0}, {0, 0}})}));
    EXPECT_EQ(Ids(m.GetLivenessList(TabIndex::liveness_view)), c.order) << c.what;
    // Moving rows forward again in an already moved list would turn 9, 2, 4 into 2, 9, 4. The
    // second call pins that the result does not depend on how often it is asked for.
    EXPECT_EQ(Ids(m.GetLivenessList(TabIndex::liveness_view)), c.order) << c.what << ": a second call keeps it";
    EXPECT_TRUE(m.GetLivenessList(TabIndex::limit_liveness_view).empty());
    // The prizes by the points they need (11 at 20, 10 at 40); a finished task does not count.
    EXPECT_EQ(Ids(m.GetLivenessPrizeList()), (std::vector<int>{11, 10}));
    EXPECT_EQ(m.GetPrizeNeedPoints(*m.GetLivenessPrizeList().front()), 20);
    EXPECT_EQ(m.GetLivenessNum(), 0);
    // A finished prize counts while it waits to be claimed, so the number goes from 0 to 1 and the
    // claim below brings it back to 0.
    m.SetSuccessData({10, 0});
    EXPECT_EQ(m.GetLivenessNum(), 1);
    m.SetRewardResultData({1, 10});
    EXPECT_EQ(m.GetLivenessNum(), 0);
  }
}

TEST_F(AchieveModel, EventCountsTakeTheMessagesCountFromTheFirstTrigger) {
  Tables({Ach(0, 0)});
  AchieveData& m = Model();
  // An event not yet heard of reads as 0 and is no error.
  EXPECT_EQ(m.GetEventCount(70).counts, 0);
  // The first trigger of an event stores the server's count (not 1), the next replaces it.
  m.SetTouchEvent({70, 5});
  EXPECT_EQ(m.GetEventCount(70).counts, 5);
  m.SetTouchEvent({70, 7});
  EXPECT_EQ(m.GetEventCount(70).counts, 7);
  // A full state sets the events it names and keeps the others; an event outside the
  // enumeration is kept by id.
  m.SetAchieveData(Info({}, {{6, 3}, {500, 2}}));
  EXPECT_EQ(m.GetEventCount(70).counts, 7);
  // 6 and 500 come from the full state alone. 70 is missing from it and keeps the 7 of its last
  // trigger, so the list is merged and does not replace what is stored.
  EXPECT_EQ(m.GetEventCount(6).counts, 3);
  EXPECT_EQ(m.GetEventCount(500).counts, 2);
}

TEST_F(AchieveModel, RowsWithoutTheirFieldsAreLeftOutAndTheTablesOutliveTheLoader) {
  // Ach fills in each field the model needs, so each bad row removes or changes just one thing,
  // which ties every omission below to its own cause.
  AchieveRow no_delete = Ach(1, 0);
  no_delete.isDelete.reset();
  AchieveRow no_conds = Ach(2, 0);
  no_conds.conds.reset();
  AchieveRow elsewhere = Ach(3, 0);
  elsewhere.showPos = 1;
  Tables({Ach(0, 0), no_delete, no_conds, elsewhere, Ach(4, 0)});
  // Cleared before the first Model() call, because the model is built there; clearing later could
  // lose the messages checked below.
  ClearLog();
  AchieveData& m = Model();
  EXPECT_EQ(Ids(m.GetAchieveListData(0)), (std::vector<int>{0, 4}));
  EXPECT_TRUE(LogHas("achievement 1 has no isDelete"));
  EXPECT_TRUE(LogHas("achievement 2 has no conds"));
  // Entry 1 is achievement 4, as 1, 2 and 3 were left out. 10 and 6 are the default count and
  // event of Ach, carried over from the row's first condition.
  EXPECT_EQ(m.GetAchieveListData(0)[1].consume, 10);
  EXPECT_EQ(m.GetAchieveListData(0)[1].event_id, 6);
  EXPECT_TRUE(m.GetAchieveListData(9).empty());
  // The loader drops idle tables after 120 s; the model's stay.
  Advance(125, 1.0);
  // An ASSERT, since the next line indexes entry 1 and must not run on a shorter list.
  ASSERT_EQ(m.GetGroupData(0).size(), 2u);
  EXPECT_EQ(m.GetGroupData(0)[1]->Nth(1)->name, "成就4");
}

TEST_F(AchieveModel, MedalActivationAndUpgrade) {
  Tables({Ach(0, 0)});
  AchieveData& m = Model();
  struct Case {
    const char* what;
    int level, star, circle, role_level, points, coin, want;
  } cases[] = {
      {"not active, below the opening", 0, 0, 1, 59, 0, 0, 0},
      {"not active, at the opening", 0, 0, 1, 60, 0, 0, 1},
      {"step 1 with enough", 1, 0, 0, 1, 100, 1000, 1},
      {"points equal, coin short", 1, 0, 0, 1, 100, 999, 0},
      {"points short", 1, 0, 0, 1, 99, 5000, 0},
      {"the last step, with plenty", 3, 0, 0, 1, 99999, 99999, 0},
  };
  for (const Case& c : cases) {
    // One star to a level: level n star 1 is step n.
    const int star = c.level > 0 ? 1 : 0;
    // The level sits above the low 16 bits and the star within them: level 2 with star 1 is 2 *
    // 65536 + 1 = 131073. A medal that is not active is plain 0.
    role().SetAttr(OBJ_ATTR::ACTOR_MEDAL_LEVEL, (int64_t{c.level} << 16) | star);
    // The host's opening of 1060 stands for circle 1 and level 60, so 59 falls just short. The
    // active cases use circle 0 and level 1, which shows that the opening no longer matters after
    // activation.
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, c.circle);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.role_level);
    // Leaving step 1 takes 100 points and 1000 coins, and having exactly that much is enough. Step
    // 3 is the last, so no amount raises the flag there.
    role().SetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, c.points);
    role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, c.coin);
    EXPECT_EQ(m.GetMedalData(), c.want) << c.what;
    EXPECT_EQ(m.IsActived(), c.level > 0) << c.what;
  }
  role().SetAttr(OBJ_ATTR::ACTOR_MEDAL_LEVEL, (int64_t{2} << 16) | 1);
  EXPECT_EQ(m.GetMedalLevel(), (std::pair<int, int>{2, 1}));
  EXPECT_EQ(m.GetMedalIndex(), 2);
  // Steps count from 1, so step 2 is the second row, with 200 points. Step 4 lies past the three
  // rows and gives null.
  EXPECT_EQ(AchieveData::GetMedalLevelConfig(2)->needexp, 200);
  EXPECT_EQ(AchieveData::GetMedalLevelConfig(4), nullptr);
  EXPECT_EQ(AchieveData::GetMedalName(1), "青铜");
  // A level without a name entry gives an empty string, so a caller can show it without a check.
  EXPECT_EQ(AchieveData::GetMedalName(7), "");
  EXPECT_EQ(AchieveData::GetEquipIndex(TabIndex::achieve_medal), STRENGTH_INDEX::Decoration);
  EXPECT_EQ(AchieveData::GetEquipIndex(TabIndex::achieve_achievement), std::nullopt);
}

TEST_F(AchieveModel, ChallengeRewardTimesAndTheirRewards) {
  Tables({Ach(0, 0)});
  AchieveData& m = Model();
  // Read once and used for every case: the host's clock is manual, so the ages computed from it
  // stay exact.
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
  struct Case {
    const char* what;
    int pass;
    int64_t ago;
    int times;
  } cases[] = {
      {"never passed, long ago", 0, 100000 * 300, 0},
      {"100 rewards' time is capped", 5, 100 * 300, 96},
      {"40 rewards", 5, 40 * 300 + 299, 40},
      {"not a whole reward yet", 5, 299, 0},
      {"a claim in the future", 5, -600, 0},
  };
  for (const Case& c : cases) {
    // Elapsed time is divided by 300 and rounded down: 12299 s gives 40. The limit is 30600 s, or
    // 8.5 hours, but only whole hours count, so the cap is 8 * 3600 / 300 = 96 and not 102. A
    // claim in the future must give 0, not -2.
    m.SetExperimentData({c.pass, 0, now - c.ago, 0});
    EXPECT_EQ(m.GetExpRewardTimes(), c.times) << c.what;
  }
  m.SetExperimentData({5, 0, now - 40 * 300, 0});
  const AwardList list = m.GetExpRewardList();
  ASSERT_EQ(list.size(), 2u);
  // Row 5 grants 500 and 2 for one reward, and 40 rewards have piled up. The products must be made
  // in a copy, or each call would raise the table's own 500.
  EXPECT_EQ(list[0].count, 500 * 40);
  EXPECT_EQ(list[1].count, 2 * 40);
  EXPECT_EQ(AchieveData::GetExpLevelCfg(5).first->timesAwards[0].count, 500) << "the table stays as it was";
  EXPECT_EQ(m.GetExperimentNum(), 1);
  EXPECT_EQ(m.GetExpMultipleConsume(), 20);
  // Rewards are claimed up to the passed level and no time has gone by since the last claim, so
  // nothing waits and the number is 0. Level 150 falls in the second price range, 101 to 200.
  m.SetExperimentData({150, 150, now, 0});
  EXPECT_EQ(m.GetExpMultipleConsume(), 40);
  EXPECT_EQ(m.GetExperimentNum(), 0);
  // 500 lies above both price ranges, and a level without a range costs 0.
  m.SetExperimentData({500, 500, now, 0});
  EXPECT_EQ(m.GetExpMultipleConsume(), 0);
  EXPECT_EQ(AchieveData::GetMaxShowHour(), 8);
}

TEST_F(AchieveModel, ChallengePassRewardsAndThePageLevels) {
  Tables({Ach(0, 0)});
  AchieveData& m = Model();
  m.SetExperimentData({10, 3, 0, 0});
  // The list starts after the last claimed level and stops after four entries or at the passed
  // level, whichever comes first: 3 gives 4 to 7, while 8 gives just 9 and 10.
  EXPECT_EQ(m.GetExpPassRewardList(), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(m.GetExperimentNum(), 1);
  m.SetExperimentData({10, 10, 0, 0});
  EXPECT_TRUE(m.GetExpPassRewardList().empty());
  m.SetExperimentData({10, 8, 0, 0});
  EXPECT_EQ(m.GetExpPassRewardList(), (std::vector<int>{9, 10}));

  auto range = [](int a, int b) {
    std::vector<int> v;
    for (int l = a; l <= b; ++l) v.push_back(l);
    return v;
  };
  // A page holds ten levels and moves on in steps of five: 4 still starts at 1, and 5 starts at 6.
  // The start never exceeds 991, so 1000 and even 5000 show the last full page.
  struct Case {
    int pass;
    std::vector<int> levels;
  } cases[] = {{0, range(1, 10)}, {4, range(1, 10)}, {5, range(6, 15)}, {990, range(991, 1000)},
               {993, range(991, 1000)}, {1000, range(991, 1000)}, {5000, range(991, 1000)}};
  for (const Case& c : cases) {
    m.SetExperimentData({c.pass, 0, 0, 0});
    EXPECT_EQ(m.GetExpItemDataList(), c.levels) << c.pass;
  }
  // A pass level beyond the table is kept; the lookups stay inside it.
  EXPECT_EQ(m.GetExpPassLevel(), 5000);
  EXPECT_TRUE(m.GetExpOnceReward().empty());
  // The pair is the row and its position counted from 1, so position 0 goes with the null row and
  // cannot be taken for a real one.
  EXPECT_EQ(AchieveData::GetExpLevelCfg(5000), (std::pair<const ChallengeLevelRow*, int>{nullptr, 0}));
  EXPECT_EQ(AchieveData::GetExpLevelCfg(7).second, 7);
}

TEST_F(AchieveModel, ChallengeWithoutItsTableAndTheConditionValues) {
  Tables({Ach(0, 0)});
  AchieveData& m = Model();
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 66);
  role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  role().SetAttr(OBJ_ATTR::ACTOR_WING_LV, 7);
  struct Case {
    int kind;
    int64_t want;
  } cases[] = {{4, 66}, {5, 3}, {8, 7}, {9, 0}, {7, 0}, {0, 0}, {42, 0}};
  // The host numbers the kinds 4 to 10. Kinds 4, 5 and 8 read the role's level, circle and wing
  // level; 7 has no equipment model yet, and 0 and 42 are no kinds, so these read 0.
  for (const Case& c : cases) EXPECT_EQ(AchieveData::GetExpPlayerData(c.kind), c.want) << c.kind;
  // The workshop's reading: the lowest strengthen level, the decoration left out.
  {
    EquipmentData equipment;
    // The levels are 6, 4 and 1, and the 1 belongs to the decoration. Counting it would give 1;
    // the lowest of the rest is 4.
    equipment.SetStrengthList({{0, {0, 0, 6}}, {1, {1, 0, 4}}, {4, {4, 0, 1}}});
    EXPECT_EQ(AchieveData::GetExpPlayerData(7), 4);
  }
  EXPECT_EQ(AchieveData::GetExpPlayerData(9), 0) << "no gem model: 0";

  // The table is dropped after the model was built, so the lookups must check it on each call and
  // may not rely on having seen it once.
  ChallengeFubenConfig.reset();
  m.SetExperimentData({12, 0, 0, 0});
  EXPECT_EQ(AchieveData::GetExperimentCfg(), nullptr);
  EXPECT_EQ(AchieveData::GetExpRefreshTime(), std::nullopt);
  EXPECT_EQ(AchieveData::GetExpMaxLevel(), std::nullopt);
  EXPECT_EQ(AchieveData::GetExpTotalLevelCfg(), nullptr);
  EXPECT_EQ(AchieveData::GetExpMultipleCfg(), nullptr);
  EXPECT_EQ(AchieveData::GetMaxShowHour(), 0);
  // Claim time 0 is far in the past and would give the full 96 with the table present. Without it
  // the answer is 0.
  EXPECT_EQ(m.GetExpRewardTimes(), 0);
  EXPECT_TRUE(m.GetExpItemDataList().empty());
  EXPECT_EQ(m.GetExpMultipleConsume(), 0);
}

TEST_F(AchieveModel, TheHintCountdownAndASecondModel) {
  Tables({Ach(0, 0)});
  AchieveData& m = Model();
  // GetRemainTime counts down as it reads: it takes one off and returns what is left, so 2 gives 1
  // and then 0. Calling it twice in one tick would shorten the hint.
  m.SetRemainTime(2);
  EXPECT_EQ(m.GetRemainTime(), 1);
  EXPECT_EQ(m.GetRemainTime(), 0);
  EXPECT_THROW(AchieveData second, SingletonTwice);
  EXPECT_TRUE(LogHas("[AchieveData] attempt to create singleton twice!"));
  // The failed construction must leave Instance on the first model, which stays in use.
  EXPECT_EQ(AchieveData::Instance, &m);
}

}  // namespace
