#pragma once
// Ghost equipment (GhostEquip/godDemonConfig, GhostEquip/godDemonWashConfig,
// GhostEquip/MonsterSoulSysConfig): the ghost levels of the eight slot groups, the wash
// (infuse) kinds with their costs and the value ranges of the wash attributes, and the beast-soul
// system with its points market and the recycling of beast-soul equipment. Levels, groups,
// souls, prefixes and worn positions count from 1; a number without a row answers "nothing",
// never a neighbour's row.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGodDemonConfig = "GhostEquip/godDemonConfig";
inline constexpr std::string_view kGodDemonWashConfig = "GhostEquip/godDemonWashConfig";
inline constexpr std::string_view kMonsterSoulSysConfig = "GhostEquip/MonsterSoulSysConfig";
}  // namespace server_path

// One slot group's ghost levels.
struct GodDemonBasicRow {
  std::vector<int32_t> upgradeConsumes;  // by level: the experience that reaches it
  std::vector<AttrList> BasicAttr;       // by level
  FIELDS(upgradeConsumes, BasicAttr)
};
struct GodDemonTable {
  std::vector<GodDemonBasicRow> godDemonBasicInfo;  // one row per slot group
  FIELDS(godDemonBasicInfo)
};

struct GodDemonWashRow {
  ConsumeList washConsumes;    // the first entry: the cost of a wash of an infused piece
  ConsumeList zhulinConsumes;  // the first entry: the cost of the first infuse
  FIELDS(washConsumes, zhulinConsumes)
};
struct GodDemonPrefixRow {
  int32_t attrType = 0;
  int32_t min = 0;
  int32_t max = 0;
  FIELDS(attrType, min, max)
};
struct GodDemonWashTable {
  std::vector<GodDemonWashRow> washCfg;  // the wash kinds 1 .. 3
  // By prefix, then by worn position 1 .. 8 within the group: the value range of each type.
  std::vector<std::vector<std::vector<GodDemonPrefixRow>>> prefixLib;
  FIELDS(washCfg, prefixLib)
};

struct MonsterSoulLevelRow {
  AttrList attrs;
  ConsumeList consumes;  // the first entry: the cost of reaching the next level
  FIELDS(attrs, consumes)
};
struct MonsterSoulUpgradeRow {
  int32_t needMonType = 0;   // the soul that must be raised first; 0 for none
  int32_t needMonLevel = 0;  // to this level
  std::vector<MonsterSoulLevelRow> levelAttrs;  // by level
  FIELDS(needMonType, needMonLevel, levelAttrs)
};
struct MonsterSoulMapRow {
  int32_t needSoulType = 0;  // the soul that must be active to enter; 0 for none
  FIELDS(needSoulType)
};
struct MonsterSoulMarketRow {
  int32_t index = 0;
  ConsumeList award;
  int32_t needPoint = 0;
  int32_t limit = 0;  // times a role may buy; 0 for no limit
  FIELDS(index, award, needPoint, limit)
};
struct MonsterSoulRecycleRow {
  ConsumeList awards;  // the first entry's count is the money
  int32_t addPoint = 0;
  FIELDS(awards, addPoint)
};
struct MonsterSoulSysTable {
  std::vector<MonsterSoulUpgradeRow> UpgradeList;  // soul 1 .. 7
  KeyedRows<int32_t, MonsterSoulMapRow> MonsterSoulMap;
  std::vector<MonsterSoulMarketRow> ItemMarket;
  // By recycle level (diamondlv), then by item type.
  KeyedRows<int32_t, KeyedRows<int32_t, MonsterSoulRecycleRow>> MonSoulEquipRe;
  FIELDS(UpgradeList, MonsterSoulMap, ItemMarket, MonSoulEquipRe)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<GodDemonTable> godDemonConfig;
extern TableGlobal<GodDemonWashTable> godDemonWashConfig;
extern TableGlobal<MonsterSoulSysTable> MonsterSoulSysConfig;

// ---- ghost levels

struct GhostLevelView {
  int32_t next_exp = 0;  // the experience of level + 1; 0 at the top or without a row
  AttrList current;      // level's attributes; at level 0 the next level's types at 0
  AttrList next;         // level + 1's; empty at the top
};
GhostLevelView GhostLevelOf(const GodDemonTable& t, int32_t group, int32_t level);

// ---- wash

// The value range of a type for (prefix, worn position); (0, 0) without a row.
std::pair<int32_t, int32_t> GhostWashRange(const GodDemonWashTable& t, int32_t prefix, int32_t pos, int32_t type);
// The first entry of the kind's infuse or wash costs; null without one.
const ConsumeEntry* GhostInfuseCost(const GodDemonWashTable& t, int32_t kind);
const ConsumeEntry* GhostWashCost(const GodDemonWashTable& t, int32_t kind);

// ---- beast soul

// Soul i's row of level `level`; null without one.
const MonsterSoulLevelRow* BeastSoulLevelRow(const MonsterSoulSysTable& t, int32_t soul, int32_t level);
const MonsterSoulRecycleRow* BeastSoulRecycleRow(const MonsterSoulSysTable& t, int32_t level, int32_t item_type);

void RegisterGhostEquipTables(ModuleRegistry& registry);
