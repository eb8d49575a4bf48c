#pragma once
// The guild's own tables, read at first use:
// - guild/GuildConfig: guild levels with the experience each needs and the members it holds, the
//   upgrade costs, the global values (leave cool-down, the first flag model, the war bid), the
//   flag rows by flag level, the war limit, the depot's contribution bands and level lists, the
//   daily donations and the red envelope limits;
// - guild/GuildZhenFaSysConfig: the personal formation, six positions with an attribute list and
//   a cost per level, and the suit rows the lowest level unlocks;
// - guild/GuildForbAreaCfg: the forbidden area's floors with their monsters, its daily windows
//   and the rewards it shows;
// - guild/GuildAssistConfig: guild help's opening level, the dungeons that allow a call, the
//   reward shown to a helper and the cap of the contribution line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGuildConfig = "guild/GuildConfig";
inline constexpr std::string_view kGuildZhenFaSysConfig = "guild/GuildZhenFaSysConfig";
inline constexpr std::string_view kGuildBossCfgNew = "guild/GuildBossCfgNew";
inline constexpr std::string_view kGuildForbAreaCfg = "guild/GuildForbAreaCfg";
inline constexpr std::string_view kGuildAssistConfig = "guild/GuildAssistConfig";
}  // namespace server_path

struct GuildLevelRow {
  int32_t level = 0;
  int64_t needExp = 0;  // experience to the next level
  int32_t maxMember = 0;
  AttrList guildLevelWelfare;  // what the level gives every member
  int32_t maxDepotBagCount = 0;
  FIELDS(level, needExp, maxMember, guildLevelWelfare, maxDepotBagCount)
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
  int32_t createYBExchange = 0;  // the gold a guild's creation costs
  // The build tab's donations: how many a day (in bound-coin donations), the bound coin and the
  // gold of one.
  int32_t donateTimes = 0;
  int64_t coinLimit = 0;
  int64_t ybLimit = 0;
  FIELDS(leftTimeLimit, GuildFlagModelIdBegin, bidCoin, createYBExchange, donateTimes, coinLimit, ybLimit)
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

// One band of the depot's put-in or take-out rows: items of that circle whose required level lies
// in itemLevel (index 0 the highest, index 1 the lowest, both inclusive) earn or cost addGX by
// item type. openDay: the server-open day from which the row counts for the level lists (0 never).
struct GuildDepotBandRow {
  int32_t itemCircle = 0;
  std::vector<int32_t> itemLevel;
  KeyedRows<int32_t, int64_t> addGX;  // item type -> contribution
  int32_t openDay = 0;
  FIELDS(itemCircle, itemLevel, addGX, openDay)
};

// A row of the depot's level lists: id below 1000 a required level, 1000 and up a circle * 1000.
struct GuildDepotLevelRow {
  int32_t id = 0;
  std::string name;
  FIELDS(id, name)
};

// A profession choice of the depot (id 0: every profession).
struct GuildDepotProfRow {
  int32_t id = 0;
  std::string name;
  FIELDS(id, name)
};

struct GuildDepotCfg {
  std::vector<GuildDepotBandRow> itemIputIn;
  std::vector<GuildDepotBandRow> itemGetOut;
  std::vector<GuildDepotLevelRow> clearEquipLvList;
  std::vector<GuildDepotLevelRow> EquipLvList;
  std::vector<GuildDepotProfRow> OccupationEquipList;
  FIELDS(itemIputIn, itemGetOut, clearEquipLvList, EquipLvList, OccupationEquipList)
};

// The red envelope's limits: {least, most} gold of a packet and {least, most} envelopes in it.
struct GuildRedCfg {
  std::vector<int64_t> gold_limite;
  std::vector<int32_t> count_limite;
  FIELDS(gold_limite, count_limite)
};

// What one donation of the build tab brings: guild funds (the field is spelled so), guild
// experience and the donor's contribution.
struct GuildGxAwardCfg {
  int64_t guildCion = 0;
  int64_t exp = 0;
  int64_t gx = 0;
  FIELDS(guildCion, exp, gx)
};

struct GuildConfigTable {
  KeyedRows<int32_t, GuildLevelRow> guildLevel;  // by guild level
  KeyedRows<int32_t, GuildUpgradeRow> guildUpgrade;  // by guild level
  GuildGlobalCfg global;
  std::vector<GuildFlagBufRow> GuildFlagBufs;  // flag level 1 first
  GuildRelationCfg guildRelation;
  GuildDepotCfg guildDepot;
  GuildDonateCfg guildDonate;
  GuildRedCfg guildRed;
  GuildGxAwardCfg GXAward;
  FIELDS(guildLevel, guildUpgrade, global, GuildFlagBufs, guildRelation, guildDepot, guildDonate, guildRed, GXAward)
};

extern TableGlobal<GuildConfigTable> GuildConfig;

// The cost of reaching a formation level: the first consume entry (type 55 guild contribution,
// else `count` of the item `id` from the bag).
struct GuildZhenFaConsumeRow {
  ConsumeList consume;
  FIELDS(consume)
};

// A suit row: unlocked once every position has at least `level`.
struct GuildZhenFaSuitRow {
  int32_t level = 0;
  AttrListF attrs;
  FIELDS(level, attrs)
};

struct GuildZhenFaSysTable {
  KeyedRows<int32_t, KeyedRows<int32_t, AttrListF>> ZhenFaAttrCfg;  // position -> level -> attributes
  KeyedRows<int32_t, KeyedRows<int32_t, GuildZhenFaConsumeRow>> ZhenFaConsumes;  // position -> level -> cost
  std::vector<GuildZhenFaSuitRow> ZhenFaSuitAttrCfg;  // ascending level
  FIELDS(ZhenFaAttrCfg, ZhenFaConsumes, ZhenFaSuitAttrCfg)
};

extern TableGlobal<GuildZhenFaSysTable> GuildZhenFaSysConfig;

// The guild boss teams: the largest size of a team.
struct GuildBossCfgNewTable {
  int32_t TeamMaxNum = 0;
  FIELDS(TeamMaxNum)
};

extern TableGlobal<GuildBossCfgNewTable> GuildBossCfgNew;

// The forbidden area: floors in order, each with its monsters in order (the boss is the first
// floor's first), the daily windows and the rewards shown.
struct GuildForbMonsterRow {
  int32_t id = 0;
  FIELDS(id)
};
struct GuildForbFloorRow {
  std::vector<GuildForbMonsterRow> monster;
  FIELDS(monster)
};
struct GuildForbAreaTable {
  std::vector<GuildForbFloorRow> floor;
  std::vector<GuildTimeWindow> actTimeRange;
  AwardList clientShowAward;
  FIELDS(floor, actTimeRange, clientShowAward)
};

extern TableGlobal<GuildForbAreaTable> GuildForbAreaCfg;

// Guild help. A dungeon listed in CanAssistFb allows the call whatever its value.
struct GuildAssistTable {
  int32_t openlevel = 0;
  KeyedRows<int32_t, int32_t> CanAssistFb;  // dungeon id -> (not read)
  int32_t defaultAssisGx = 0;  // the contribution a helper is shown as its reward
  int32_t guildGxLimit = 0;  // the cap shown beside the role's contribution
  FIELDS(openlevel, CanAssistFb, defaultAssisGx, guildGxLimit)
};

extern TableGlobal<GuildAssistTable> GuildAssistConfig;

void RegisterGuildTables(ModuleRegistry& registry);
