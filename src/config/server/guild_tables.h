#pragma once
// The guild's own table (guild/GuildConfig): guild levels with the experience each needs and the
// members it holds, the upgrade costs, the global values (leave cool-down, the first flag model,
// the war bid), the flag rows by flag level, the war limit and the daily donations. Read at first
// use.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGuildConfig = "guild/GuildConfig";
}  // namespace server_path

struct GuildLevelRow {
  int32_t level = 0;
  int64_t needExp = 0;  // experience to the next level
  int32_t maxMember = 0;
  FIELDS(level, needExp, maxMember)
};

struct GuildUpgradeRow {
  int32_t level = 0;
  int64_t needGuildCoin = 0;  // guild funds the upgrade from this level costs
  FIELDS(level, needGuildCoin)
};

struct GuildGlobalCfg {
  int32_t leftTimeLimit = 0;  // seconds before a player who left may join again
  int32_t GuildFlagModelIdBegin = 0;  // the model of the level-1 flag; a level up adds one
  int32_t bidCoin = 0;
  FIELDS(leftTimeLimit, GuildFlagModelIdBegin, bidCoin)
};

// One flag level's two attribute lists (the flag tips show both).
struct GuildFlagBufRow {
  AttrList attrs;
  AttrList nextAttrs;
  FIELDS(attrs, nextAttrs)
};

struct GuildRelationCfg {
  int32_t warMaxCount = 0;
  FIELDS(warMaxCount)
};

// One donation currency: the daily limit (in that currency) and the gains per 10000 donated.
struct GuildDonateRow {
  int64_t dayMaxCount = 0;
  int32_t guildGxRate = 0;  // the player's contribution
  int32_t guildCoinRate = 0;  // the guild's funds
  FIELDS(dayMaxCount, guildGxRate, guildCoinRate)
};

struct GuildDonateCfg {
  GuildDonateRow donateZs;  // gold
  GuildDonateRow donateYubao;  // coins
  FIELDS(donateZs, donateYubao)
};

struct GuildConfigTable {
  KeyedRows<int32_t, GuildLevelRow> guildLevel;  // by guild level
  KeyedRows<int32_t, GuildUpgradeRow> guildUpgrade;  // by guild level
  GuildGlobalCfg global;
  std::vector<GuildFlagBufRow> GuildFlagBufs;  // flag level 1 first
  GuildRelationCfg guildRelation;
  GuildDonateCfg guildDonate;
  FIELDS(guildLevel, guildUpgrade, global, GuildFlagBufs, guildRelation, guildDonate)
};

inline TableGlobal<GuildConfigTable> GuildConfig{ServerModule(server_path::kGuildConfig)};

void RegisterGuildTables(ModuleRegistry& registry);
