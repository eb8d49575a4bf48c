// The records and red dots of the level reward, fairyland and charm pages, built from small
// records and configs on their own.
#include <gtest/gtest.h>

#include <vector>

#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_level_records.h"

namespace level_records_test {

namespace fv = festival_levels;
using CTT = CommonNewActivityData::CommonTabType;
// These are the states the builders are expected to produce. The flags fed in for host view 25 are
// written as plain numbers, because that view does not send these states.
constexpr int U = GameEnum::SERVER_UNRECEIVED;
constexpr int C = GameEnum::SERVER_CANRECEIVED;
constexpr int A = GameEnum::SERVER_ALREADYRECEIVED;

// Both calls go to the same builder. The call tells it how to read the flags, so a 1 from view 25
// means claimed whatever the level.
const FestivalCall kView25Level{.view_name = ViewName::CommonNewActivityView25, .page_type = CTT::babyLevel};
const FestivalCall kView18{.view_name = ViewName::CommonNewActivityView18, .page_type = CTT::HuaShenLevelReward};

// A record of another type gives a reference to an empty static one, so a test reads blanks and
// not a null pointer. Otherwise the reference points into `p`, mostly a temporary here, so callers
// copy the result with plain `auto` before the statement ends.
template <class Page>
const Page& As(const FestivalPageRecord& p) {
  static const Page none{};
  return p.As<Page>() ? *p.As<Page>() : none;
}
// Either level can be left unset: Level(std::nullopt, 30) makes a row that has its level only in
// the second field.
LevelRewardRow Level(std::optional<int64_t> need, std::optional<int64_t> n = std::nullopt) {
  return {need, n, {AwardEntry{.type = 0, .id = 23, .count = 1}}};
}

TEST(FestivalLevelRecords, HostView25ReadsRawFlagsAndTheOthersClaimStates) {
  struct Case {
    const char* name;
    FestivalCall call;
    int32_t flag;
    int64_t level;
    int state;
    int dot;
  };
  // The need is 40, so 40 and 39 test both sides of the boundary. A dot of 1 goes with exactly the
  // rows expected as C, because the count function must agree with the states the page record
  // shows.
  const Case cases[] = {
      {"25: 0 at the level", kView25Level, 0, 40, C, 1},
      {"25: 0 below it", kView25Level, 0, 39, U, 0},
      {"25: 1 claimed", kView25Level, 1, 40, A, 0},
      {"25: 2 is no raw flag", kView25Level, 2, 40, U, 0},
      {"18: unreceived at the level", kView18, U, 40, C, 1},
      {"18: claimed as sent", kView18, A, 40, A, 0},
      {"18: below the level", kView18, U, 39, U, 0},
  };
  const LevelRewardConfig cfg = {Level(40)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FestivalLevelRewardRecord r{{c.flag}, c.level};
    const auto built = As<LevelRewardPageRecord>(fv::HuaShenLevelReward(c.call, &r, &cfg));
    ASSERT_EQ(built.tStatusList.size(), 1u);
    EXPECT_EQ(built.tStatusList[0].nStatus, c.state);
    EXPECT_EQ(built.nCurLevel, c.level);
    EXPECT_EQ(fv::HuaShenLevelRewardCount(c.call, &r, &cfg), c.dot);
  }
}

TEST(FestivalLevelRecords, TheLevelRowsTakeNLevelSortClaimedLastAndCarryTheBabyPageType) {
  // The first row has no `needLevel`, and the built row must take 30 from its second field. At
  // level 35 row 1 is claimed and row 2 (50) is not reached, so they swap places, yet `index`
  // keeps each row's config position for the claim.
  const LevelRewardConfig cfg = {Level(std::nullopt, 30), Level(50)};
  const FestivalLevelRewardRecord r{{A, U}, 35};
  const auto built = As<LevelRewardPageRecord>(fv::HuaShenLevelReward(kView18, &r, &cfg));
  ASSERT_EQ(built.tStatusList.size(), 2u);
  EXPECT_EQ(built.tStatusList[0].index, 2);
  EXPECT_EQ(built.tStatusList[1].index, 1) << "claimed last";
  EXPECT_EQ(built.tStatusList[1].needLevel, 30);
  EXPECT_FALSE(cfg[0].needLevel) << "the config row stays as it is";
  EXPECT_EQ(built.tStatusList[1].viewName, ViewName::CommonNewActivityView18);
  EXPECT_FALSE(built.tStatusList[0].actType) << "the transformation level names no page type";

  const FestivalLevelRewardRecord baby{{0, 0}, 60};
  for (int type : {CTT::babyLevel, CTT::babyZiZhi}) {
    const FestivalCall call{.view_name = ViewName::CommonNewActivityView25, .page_type = type};
    const auto rows = As<LevelRewardPageRecord>(fv::HuaShenLevelReward(call, &baby, &cfg)).tStatusList;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].actType, type);
  }
  // No data: the default record, no dot.
  EXPECT_TRUE(As<LevelRewardPageRecord>(fv::HuaShenLevelReward(kView18, nullptr, &cfg)).tStatusList.empty());
  // A record without a config has no rows to count, so the dot is 0 although the level would reach
  // one.
  EXPECT_EQ(fv::HuaShenLevelRewardCount(kView18, &r, nullptr), 0);
  // A flag list shorter than the rows: the missing row is not claimed, and is claimable once reached.
  const FestivalLevelRewardRecord short_list{{A}, 60};
  // Row 1 is claimed and goes last, which brings row 2 to the front. It has no flag, but 60 is
  // past its need of 50, so it reads as claimable.
  const auto shorter = As<LevelRewardPageRecord>(fv::HuaShenLevelReward(kView18, &short_list, &cfg)).tStatusList;
  ASSERT_EQ(shorter.size(), 2u);
  EXPECT_EQ(shorter[0].nStatus, C);
}

TEST(FestivalLevelRecords, FairylandFlagsFollowTheKillsAndItsConfigStandsWithoutData) {
  const FairylandConfig cfg = {{10, {}}, {20, {}}, {30, {}}};
  const FestivalFairylandRecord r{12, {1, 0, 0}};
  const FestivalCall call{.view_name = ViewName::CommonNewActivityView25};
  const auto built = As<FairylandPageRecord>(fv::Fairyland(call, &r, &cfg));
  ASSERT_TRUE(built.config);
  std::vector<int> flags;
  // An unset flag would show up as -1 in the comparison.
  for (const FairylandMilestone& row : *built.config) flags.push_back(row.flag.value_or(-1));
  EXPECT_EQ(flags, (std::vector<int>{A, U, U}));
  EXPECT_EQ((*built.config)[0].viewname, ViewName::CommonNewActivityView25);
  EXPECT_EQ(fv::FairylandCount(call, &r, &cfg), 0);
  // At 12 kills the one box reached is already claimed, so nothing counts. Exactly 20 kills reach
  // the second box, which adds one.
  const FestivalFairylandRecord twenty{20, {1, 0, 0}};
  EXPECT_EQ(fv::FairylandCount(call, &twenty, &cfg), 1);

  const auto bare = As<FairylandPageRecord>(fv::Fairyland(call, nullptr, &cfg));
  ASSERT_TRUE(bare.config);
  EXPECT_EQ(bare.config->size(), 3u);
  EXPECT_FALSE((*bare.config)[0].flag) << "no flags without a record";
  EXPECT_FALSE(bare.actData);
  EXPECT_FALSE(As<FairylandPageRecord>(fv::Fairyland(call, &r, nullptr)).config);
}

TEST(FestivalLevelRecords, CharmStatusesAndTheHighestMilestone) {
  const CharmConfig cfg = {{50, {}}, {100, {}}, {200, {}}};
  const FestivalCall call{.view_name = ViewName::CommonNewActivityView20};
  // With 100 points, the gift at 50 is claimed, the one at 100 is reached exactly and claimable,
  // and the one at 200 is open. The highest milestone, 200, is taken from the config.
  const FestivalCharmRecord r{100, std::vector<int32_t>{1, 0, 0}};
  const auto built = As<CharmPageRecord>(fv::QiXiCharming(call, &r, &cfg));
  std::vector<int> status;
  for (const CharmItem& row : built.tGiftList) status.push_back(row.status);
  EXPECT_EQ(status, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(built.nMaxCount, 200);
  EXPECT_EQ(fv::QiXiCharmingCount(call, &r, &cfg), 1);

  // An absent flag list is not the same as a list of zeros: no gifts are built and no dot counted,
  // though points and highest milestone are still filled in. Without any record, even the highest
  // milestone stays unset.
  const FestivalCharmRecord no_list{100, std::nullopt};
  const auto bare = As<CharmPageRecord>(fv::QiXiCharming(call, &no_list, &cfg));
  EXPECT_TRUE(bare.tGiftList.empty());
  EXPECT_EQ(bare.nMaxCount, 200);
  EXPECT_EQ(bare.nPoint, 100);
  EXPECT_EQ(fv::QiXiCharmingCount(call, &no_list, &cfg), 0);
  EXPECT_FALSE(As<CharmPageRecord>(fv::QiXiCharming(call, nullptr, &cfg)).nMaxCount);
}

}  // namespace level_records_test
