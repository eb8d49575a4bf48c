// The guild in the whole program against the devserver: the guild controller's model exists once
// the role stands in its scene, a new role has no guild, and the shipped guild tables load on
// first use without an error line.
#include <gtest/gtest.h>

#include "base/log.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "support/world/world_fixture.h"

namespace {

class GuildWorld : public WorldFixture {
 protected:
  static bool NoErrorLine() {
    bool clean = true;
    for (const auto& line : logging::Captured()) {
      if (line.level != LogLevel::Error) continue;
      if (line.text.find("uild") != std::string::npos || line.text.find("ModuleRegistry") != std::string::npos) {
        ADD_FAILURE() << line.text;
        clean = false;
      }
    }
    return clean;
  }
};

TEST_F(GuildWorld, ANewRoleHasTheModelAndNoGuild) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_new"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_NE(GuildCtrl::Instance, nullptr);
  ASSERT_NE(GuildData::Instance, nullptr);
  EXPECT_EQ(GuildData::Instance, GuildCtrl::Instance->data.get());
  EXPECT_FALSE(GuildData::IsHaveGuild());
  EXPECT_EQ(GuildData::Instance->GetGuildFlagLevel(), 0) << "guild level 0";
  ASSERT_NE(GuildData::GetGuildCfg(), nullptr);
  EXPECT_EQ(GuildData::GetGuildFlagShowId(), GuildData::GetGuildCfg()->global.GuildFlagModelIdBegin);
  EXPECT_NE(GuildData::GetGuildFlagCfg(GuildData::Instance->GetGuildFlagLevel()), nullptr);
  EXPECT_EQ(GuildData::GetGuildMaxDepotBagCount(1), 350);
  EXPECT_FALSE(GuildData::GetEquipLvList().empty());
  const auto suits = GuildData::GetGuildArraySuitConfig(GuildData::Instance->GetMinGuildArrayLevel());
  ASSERT_TRUE(suits) << "the formation table loads";
  EXPECT_NE(suits->next, nullptr);
  EXPECT_TRUE(NoErrorLine());
}

}  // namespace
