// The guild tables as they ship: they load without an error line; GuildConfig has a row per guild
// level 1..10 with upgrade costs below the top level, the flag rows, global values, depot bands
// and level lists the guild reads; the formation has attribute and cost rows for the same levels
// of six positions and suit rows rising by level.
#include <gtest/gtest.h>

#include "config/server/guild_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Checks that the rows of the guild and formation tables agree with each other, mostly by
// relations between rows instead of fixed figures. SetUp loads both modules into their globals
// before each test and TearDown empties them. The tests then walk the levels, depot bands, limits
// and formation positions. The boss table is loaded and reset by the one test that uses it.
class GuildTablesTest : public TestHost {
 protected:
  // The loading sits in SetUp and not in a constructor because ASSERT_TRUE returns from the
  // function, which a constructor does not allow. A failure here also keeps the test body from
  // running on null tables.
  void SetUp() override {
    registry_ = ShippedServerRegistry();
    ASSERT_TRUE(registry_->Require(ServerModule(server_path::kGuildConfig)).is_loaded_mark());
    ASSERT_TRUE(registry_->Require(ServerModule(server_path::kGuildZhenFaSysConfig)).is_loaded_mark());
  }
  void TearDown() override {
    GuildConfig.reset();
    GuildZhenFaSysConfig.reset();
  }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(GuildTablesTest, LevelsFlagsAndGlobals) {
  ASSERT_TRUE(GuildConfig);
  // A row that the loader complains about can still leave a usable table, so the log is searched
  // for error lines as well.
  for (const auto& line : logging::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  // Counts along with the keys, so a gap or a wrong first level fails at once; after level 10 it
  // stands at 11.
  int32_t expect = 1;
  // Starting from 0 also demands that level 1 needs more than 0 experience.
  int64_t last_exp = 0;
  for (const auto& [level, row] : GuildConfig->guildLevel) {
    EXPECT_EQ(level, expect++);
    EXPECT_EQ(row.level, level);
    EXPECT_GT(row.needExp, last_exp) << "experience rises with the level";
    EXPECT_GT(row.maxMember, 0);
    last_exp = row.needExp;
  }
  EXPECT_EQ(expect, 11) << "guild levels 1 to 10";
  // The key is the level being left, so a row at 10 would fail, as there is no level 11.
  for (const auto& [level, row] : GuildConfig->guildUpgrade) {
    EXPECT_TRUE(GuildConfig->guildLevel.contains(level + 1)) << "an upgrade leads to a level: " << level;
    EXPECT_GT(row.needGuildCoin, 0);
  }
  // Flag levels 1..3 cover guild levels 1..10 at five guild levels a flag level.
  EXPECT_EQ(GuildConfig->GuildFlagBufs.size(), 3u);
  for (const GuildFlagBufRow& r : GuildConfig->GuildFlagBufs) {
    EXPECT_FALSE(r.attrs.empty());
    EXPECT_FALSE(r.nextAttrs.empty());
  }
  EXPECT_GT(GuildConfig->global.leftTimeLimit, 0);
  EXPECT_GT(GuildConfig->global.GuildFlagModelIdBegin, 0);
  EXPECT_GT(GuildConfig->guildRelation.warMaxCount, 0);
  for (const GuildDonateRow* d : {&GuildConfig->guildDonate.donateZs, &GuildConfig->guildDonate.donateYubao}) {
    EXPECT_GT(d->dayMaxCount, 0);
    EXPECT_GT(d->guildGxRate, 0);
  }
}

TEST_F(GuildTablesTest, DepotBandsAndLevelLists) {
  const GuildDepotCfg& depot = GuildConfig->guildDepot;
  ASSERT_FALSE(depot.itemIputIn.empty());
  ASSERT_FALSE(depot.itemGetOut.empty());
  // Gathered over both lists together: one matching band in either is enough.
  bool circle0 = false, opens_later = false;
  for (const auto* rows : {&depot.itemIputIn, &depot.itemGetOut}) {
    for (const GuildDepotBandRow& r : *rows) {
      // Must stop the test on a wrong size, since both elements are read next. The highest level
      // comes first: [0] is the upper bound and [1] the lower.
      ASSERT_EQ(r.itemLevel.size(), 2u);
      EXPECT_LE(r.itemLevel[1], r.itemLevel[0]) << "the lowest level is not above the highest";
      EXPECT_FALSE(r.addGX.empty());
      circle0 |= r.itemCircle == 0;
      opens_later |= r.openDay > 0;
    }
  }
  EXPECT_TRUE(circle0);
  EXPECT_TRUE(opens_later) << "some bands count for the level lists from a later day";
  for (const auto* rows : {&depot.clearEquipLvList, &depot.EquipLvList}) {
    ASSERT_FALSE(rows->empty());
    for (const GuildDepotLevelRow& r : *rows) EXPECT_FALSE(r.name.empty()) << r.id;
  }
  ASSERT_FALSE(depot.OccupationEquipList.empty());
  EXPECT_EQ(depot.OccupationEquipList.front().id, 0) << "the first choice is every profession";
  ASSERT_EQ(GuildConfig->guildRed.gold_limite.size(), 2u);
  ASSERT_EQ(GuildConfig->guildRed.count_limite.size(), 2u);
  // These pairs run the other way from itemLevel, with the lower limit first.
  EXPECT_LE(GuildConfig->guildRed.gold_limite[0], GuildConfig->guildRed.gold_limite[1]);
  EXPECT_LE(GuildConfig->guildRed.count_limite[0], GuildConfig->guildRed.count_limite[1]);
}

TEST_F(GuildTablesTest, FormationPositionsLevelsAndSuits) {
  ASSERT_TRUE(GuildZhenFaSysConfig);
  for (const auto& line : logging::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  const GuildZhenFaSysTable& t = *GuildZhenFaSysConfig;
  // Six entries together with the keys 1 to 6 found below leave no room for another position.
  ASSERT_EQ(t.ZhenFaAttrCfg.size(), 6u);
  for (int32_t pos = 1; pos <= 6; ++pos) {
    ASSERT_TRUE(t.ZhenFaAttrCfg.contains(pos)) << pos;
    ASSERT_TRUE(t.ZhenFaConsumes.contains(pos)) << pos;
    const auto& attrs = t.ZhenFaAttrCfg.at(pos);
    const auto& costs = t.ZhenFaConsumes.at(pos);
    // Equal sizes, and each attribute level found among the costs, mean that both maps hold
    // exactly the same levels.
    ASSERT_EQ(attrs.size(), costs.size()) << pos;
    int32_t expect = 1;
    for (const auto& [level, list] : attrs) {
      EXPECT_EQ(level, expect++) << pos;
      EXPECT_FALSE(list.empty());
      ASSERT_TRUE(costs.contains(level)) << pos << " level " << level;
      EXPECT_FALSE(costs.at(level).consume.empty());
    }
  }
  ASSERT_FALSE(t.ZhenFaSuitAttrCfg.empty());
  // Starts at 1 to compare each row with the one before; equal levels fail too.
  for (size_t i = 1; i < t.ZhenFaSuitAttrCfg.size(); ++i)
    EXPECT_GT(t.ZhenFaSuitAttrCfg[i].level, t.ZhenFaSuitAttrCfg[i - 1].level);
}

}  // namespace

TEST_F(GuildTablesTest, BossTeamsHoldFive) {
  ASSERT_TRUE(registry_->Require(ServerModule(server_path::kGuildBossCfgNew)).is_loaded_mark());
  ASSERT_TRUE(GuildBossCfgNew);
  EXPECT_EQ(GuildBossCfgNew->TeamMaxNum, 5);
  // TearDown does not know this table, so the test empties the global itself.
  GuildBossCfgNew.reset();
}
