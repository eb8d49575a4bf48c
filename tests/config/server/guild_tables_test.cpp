// The guild table as it ships: it loads without an error line, has a row per guild level 1..10
// with upgrade costs below the top level, and the flag rows and global values the guild reads.
#include <gtest/gtest.h>

#include "config/server/guild_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

class GuildTablesTest : public TestHost {
 protected:
  void SetUp() override {
    registry_ = ShippedServerRegistry();
    ASSERT_TRUE(registry_->Require(ServerModule(server_path::kGuildConfig)).is_loaded_mark());
  }
  void TearDown() override { GuildConfig.reset(); }
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(GuildTablesTest, LevelsFlagsAndGlobals) {
  ASSERT_TRUE(GuildConfig);
  for (const auto& line : logging::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  int32_t expect = 1;
  int64_t last_exp = 0;
  for (const auto& [level, row] : GuildConfig->guildLevel) {
    EXPECT_EQ(level, expect++);
    EXPECT_EQ(row.level, level);
    EXPECT_GT(row.needExp, last_exp) << "experience rises with the level";
    EXPECT_GT(row.maxMember, 0);
    last_exp = row.needExp;
  }
  EXPECT_EQ(expect, 11) << "guild levels 1 to 10";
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

}  // namespace
