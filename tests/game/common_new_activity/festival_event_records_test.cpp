// The event pages' records and red dots through the real store: the invasion entry's earned
// entries, the ghost night's kills, the cold dungeon by the bag (host view 4) or by its value,
// the Teachers' Day flag with no record before the server's, and the snowflakes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "festival_page_fixture.h"
#include "game/common_new_activity/festival_event_records.h"

namespace {

// Runs the event pages' records and red dots through the store that the fixture provides. A test
// stores a record and a config for a view and type, then compares Dot and the page that Built
// returns with what those inputs should give. Where the server has sent nothing yet, the config is
// set with an empty record, and the types differ in whether a page exists then. Built's result
// stays in a named variable wherever its page is read over several statements, since the page
// pointer depends on it.
class EventRecords : public FestivalPageFixture {
 protected:
  const std::string kView4 = ViewName::CommonNewActivityView4;
  const std::string kView18 = ViewName::CommonNewActivityView18;
  const std::string kView21 = ViewName::CommonNewActivityView21;
  const std::string kView22 = ViewName::CommonNewActivityView22;
  const std::string kView23 = ViewName::CommonNewActivityView23;
};

TEST_F(EventRecords, TheInvasionEntryCountsEarnedEntriesWithinItsMost) {
  struct Case {
    const char* what;
    FestivalMonsterComeRecord record;
    MonsterComeConfig config;
    int dot;
  };
  // One entry is earned per 10 kills, and 3 is the most.
  const MonsterComeConfig ten_by_three{.showAward = {{.id = 23, .count = 1}}, .needMons = 10, .maxMon = 3};
  // nFlag is the number of entries used. 25 kills earn 2 entries, so with one used the dot shows
  // and with two used it does not. 45 kills earn 4, above the most of 3, and that gives no dot
  // instead of being cut down to 3. A need of 0 must be caught before the division and earns
  // nothing.
  const Case cases[] = {
      {"no kills counted", {.nFlag = 0}, ten_by_three, 0},
      {"25 kills, one entry used", {.nFlag = 1, .nKillCount = 25}, ten_by_three, 1},
      {"45 kills: more entries than the most", {.nFlag = 1, .nKillCount = 45}, ten_by_three, 0},
      {"every earned entry used", {.nFlag = 2, .nKillCount = 25}, ten_by_three, 0},
      {"0 kills per entry earns none", {.nFlag = 0, .nKillCount = 25}, {.needMons = 0, .maxMon = 3}, 0},
  };
  for (const Case& c : cases) {
    Store(kView18, T::MonsterCome, c.record, c.config);
    EXPECT_EQ(Dot(kView18, T::MonsterCome), c.dot) << c.what;
    const FestivalPageRecord r_built = Built(kView18, T::MonsterCome);
    const auto* r = r_built.As<MonsterComePageRecord>();
    ASSERT_NE(r, nullptr) << c.what;
    EXPECT_EQ(r->nKillCount, c.record.nKillCount.value_or(0)) << c.what;
    // The need is taken from the config only when the record has a kill count; without one, the
    // page shows 0 for both.
    EXPECT_EQ(r->nNeedMons, c.record.nKillCount ? c.config.needMons : 0) << c.what;
  }
}

TEST_F(EventRecords, TheCitySiegesShowTheirOwnRewardListAndCount) {
  // The two lists differ in length, so a page that read the other one's list would fail on its
  // size.
  const MonsterSiegeConfig cfg{.clientShowAward = {{.id = 23, .count = 1}}, .clinetShow = {{.id = 33, .count = 2}, {.id = 30, .count = 1}}};
  Store(kView18, T::MonsterComeTwo, FestivalMonsterDustRecord{.nDustNum = 4}, cfg);
  Store(kView18, T::VeryManyMonster, FestivalMonsterDustRecord{.nDustNum = 2}, cfg);
  // Both sieges are stored under the same view with the same config; the activity type alone
  // selects the reward list, and their counts 4 and 2 stay apart.
  const FestivalPageRecord two_built = Built(kView18, T::MonsterComeTwo);
  const auto* two = two_built.As<MonsterSiegePageRecord>();
  const FestivalPageRecord many_built = Built(kView18, T::VeryManyMonster);
  const auto* many = many_built.As<MonsterSiegePageRecord>();
  ASSERT_TRUE(two && many);
  EXPECT_EQ(two->tShaChengAward.size(), 1u);
  EXPECT_EQ(two->nDustNum, 4);
  EXPECT_EQ(many->tShaChengAward.size(), 2u);
  EXPECT_EQ(many->nDustNum, 2);
}

TEST_F(EventRecords, TheGhostNightCountsOnceItsKillsReachAnAward) {
  const QmlwMonsterConfig cfg{.awards = {{.id = 23, .count = 1}}, .killNum = 30, .maxAward = 5};
  struct Case {
    int64_t kills;
    int64_t per_award;
    int dot;
  };
  // The dot begins at exactly 30 kills for an award that needs 30. A need of 0 gives no dot,
  // although 30 kills are recorded.
  for (const Case& c : {Case{29, 30, 0}, Case{30, 30, 1}, Case{30, 0, 0}}) {
    QmlwMonsterConfig k = cfg;
    k.killNum = c.per_award;
    Store(kView22, T::VeryQmlwMonster, FestivalQmlwMonsterRecord{.nKillNum = c.kills, .getAwardsNum = 1}, k);
    EXPECT_EQ(Dot(kView22, T::VeryQmlwMonster), c.dot) << c.kills << "/" << c.per_award;
  }
  // The config stands in the record also before the server's record.
  data().SetCommonNewActivityTypeData(kView23, T::VeryQmlwMonster, {}, KindValuePtr::Make(cfg));
  // View 23 is used because the loop above stored its records under view 22, and this check needs
  // a page built from the config alone.
  const FestivalPageRecord r_built = Built(kView23, T::VeryQmlwMonster);
  const auto* r = r_built.As<QmlwMonsterPageRecord>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->config.has_value());
  EXPECT_FALSE(r->actData.has_value());
}

TEST_F(EventRecords, TheColdDungeonCountsFromTheBagInView4AndFromItsValueElsewhere) {
  const ColdnessConfig cfg{.consumes = {{.type = 0, .id = 2552, .count = 2}}};
  // View 4: the bag alone; the record's value does not count there.
  Store(kView4, T::Coldness, FestivalColdnessRecord{.ly_val = 99}, cfg);
  // 99 would be well past the default most of 15 in another view. Here the dot depends on holding
  // 2 of item 2552, which this test does not put in the bag.
  EXPECT_EQ(Dot(kView4, T::Coldness), 0);
  // Elsewhere: the value against the most, 15 when the config names none.
  struct Case {
    std::optional<int64_t> value, most;
    int dot;
  };
  // A missing value counts as not reached. Reaching the most exactly is enough, both for the
  // default 15 and for a configured 10, while 9 of 10 is not.
  for (const Case& c : {Case{std::nullopt, std::nullopt, 0}, Case{15, std::nullopt, 1}, Case{9, 10, 0}, Case{10, 10, 1}}) {
    ColdnessConfig k = cfg;
    k.maxValue = c.most;
    Store(kView21, T::Coldness, FestivalColdnessRecord{.ly_val = c.value}, k);
    // The -1 only marks a missing number in the failure message; it takes no part in the check.
    EXPECT_EQ(Dot(kView21, T::Coldness), c.dot) << c.value.value_or(-1) << " of " << c.most.value_or(-1);
  }
}

TEST_F(EventRecords, TheTeachersDayFlagHasNoRecordBeforeTheServersAndCountsBothTargets) {
  // The first number is the flower target, 10, and the second the treasure target, 3.
  const TeacherDayConfig cfg{.Cons = {10, 3}, .Awards = {{.id = 23, .count = 1}}};
  data().SetCommonNewActivityTypeData(kView23, T::TeacherDayFlag, {}, KindValuePtr::Make(cfg));
  // Unlike the ghost night, the config alone builds no page here. The pointer is tested within the
  // same expression, while the temporary record still exists.
  EXPECT_FALSE(Built(kView23, T::TeacherDayFlag).As<TeacherDayPageRecord>());
  struct Case {
    FestivalTeacherDayRecord record;
    int dot;
  };
  // Both targets must be met while awards_state is 0. One short on either side, 9 flowers or 2
  // treasures, gives no dot, and neither do full counts once awards_state is 1.
  const Case cases[] = {{{.awards_state = 0, .flower_num = 10, .treasure_num = 3}, 1},
                        {{.awards_state = 0, .flower_num = 10, .treasure_num = 2}, 0},
                        {{.awards_state = 0, .flower_num = 9, .treasure_num = 3}, 0},
                        {{.awards_state = 1, .flower_num = 10, .treasure_num = 3}, 0}};
  for (const Case& c : cases) {
    Store(kView23, T::TeacherDayFlag, c.record, cfg);
    EXPECT_EQ(Dot(kView23, T::TeacherDayFlag), c.dot) << c.record.flower_num << "/" << c.record.treasure_num;
    ASSERT_TRUE(Built(kView23, T::TeacherDayFlag).As<TeacherDayPageRecord>());
  }
}

TEST_F(EventRecords, TheSnowflakesCountFromTheRecordAndKeepTheConfig) {
  const std::string kView9 = ViewName::CommonNewActivityView9;
  const XuehuaConfig cfg{.itemId = 30, .AwardsCfg = {{.needCount = 10, .awards = {{.id = 23, .count = 1}}}}};
  // With the config alone a page is still built: its count is 0 and the config is there to show
  // the awards.
  data().SetCommonNewActivityTypeData(kView9, T::Xuehua, {}, KindValuePtr::Make(cfg));
  const FestivalPageRecord before_built = Built(kView9, T::Xuehua);
  const auto* before = before_built.As<XuehuaPageRecord>();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->nXuehuaCount, 0);
  EXPECT_TRUE(before->config.has_value());
  Store(kView9, T::Xuehua, FestivalXuehuaRecord{.nXuehuaCount = 12}, cfg);
  const FestivalPageRecord after = Built(kView9, T::Xuehua);
  // The count is the record's own 12, not cut down to the 10 that the config's award needs.
  EXPECT_EQ(after.As<XuehuaPageRecord>()->nXuehuaCount, 12);
}

}  // namespace
