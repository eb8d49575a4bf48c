#pragma once
// Ascension, a growth line of up to 500 levels (server folder AscensionSystem): the global
// AscensionSysConfig (opening, the upgrade item by band of levels, the secret realm's floors,
// equipment recycling and a points market) and the per-level attribute lists, which are
// returned-table modules fetched through the configuration loader and dropped when idle.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_list.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kAscensionSysConfig = "AscensionSystem/AscensionSysConfig";
// Followed by the slot number 1..3 (returned-table modules).
inline constexpr std::string_view kAscensionAddPropPrefix = "AscensionSystem/AscensionAddProp/prop";
}  // namespace server_path

struct AscensionUpgradeRow {
  int32_t minLevel = 0;
  int32_t maxLevel = 0;
  ConsumeList consumes;  // what one upgrade from a level in the band takes
  FIELDS(minLevel, maxLevel, consumes)
};
struct AscensionMapRow {
  int32_t minLevel = 0;
  int32_t maxLevel = 0;
  int32_t sceneId = 0;
  std::vector<int32_t> enterPos;
  std::string sceneName;
  FIELDS(minLevel, maxLevel, sceneId, enterPos, sceneName)
};
struct AscensionRecycleRow {
  int32_t addPoint = 0;  // market points
  int32_t addExp = 0;
  int32_t addMoney = 0;
  FIELDS(addPoint, addExp, addMoney)
};
struct AscensionMarketGood {
  int32_t index = 0;
  int32_t needPoint = 0;
  int32_t limit = 0;  // -1: no limit
  AwardList award;
  FIELDS(index, needPoint, limit, award)
};

struct AscensionSysTable {
  int32_t openLevel = 0;
  int32_t needOpenSerDay = 0;
  int32_t maxLevel = 0;
  std::vector<AscensionUpgradeRow> UpgradeCfg;
  // Slots of the level attribute lists; empty here, the lists are the prop modules.
  std::vector<std::vector<AttrList>> AscensionAddProp;
  int32_t MapNpcId = 0;
  int32_t MapSceneId = 0;
  std::vector<AscensionMapRow> AscensionMap;
  int32_t MaxEquipGrade = 0;
  int32_t RecycleNpcId = 0;
  int32_t RecycleMoneyType = 0;
  KeyedRows<int32_t, std::vector<AscensionRecycleRow>> RecycleCfg;  // rows by equipment grade from 1
  std::vector<std::vector<int32_t>> RecycleBtn;                     // {first grade, last grade}
  std::vector<std::vector<AscensionMarketGood>> ItemMarket;         // shops, each a list of goods
  FIELDS(openLevel, needOpenSerDay, maxLevel, UpgradeCfg, AscensionAddProp, MapNpcId, MapSceneId, AscensionMap,
         MaxEquipGrade, RecycleNpcId, RecycleMoneyType, RecycleCfg, RecycleBtn, ItemMarket)
};

// One level attribute list: row n is level n.
using AscensionPropTable = TableList<AttrList>;

// The loaded global; null until the module has loaded.
extern TableGlobal<AscensionSysTable> AscensionSysConfig;

// The upgrade band of `level`; null at the top level (no band) or before the table loaded.
const AscensionUpgradeRow* AscensionUpgradeOf(int32_t level);
// The path below the server root of the attribute list of a slot (1..3).
std::string AscensionAddPropPath(int32_t slot);
// The slot's attribute list through ConfigManager::Instance; null when it cannot be had.
std::shared_ptr<const AscensionPropTable> GetAscensionAddProp(int32_t slot);
// The attributes of `level` in a list: level 0 shows the level-1 kinds at 0; nothing past the end.
AttrList AscensionLevelAttrs(const AscensionPropTable& table, int32_t level);

void RegisterAscensionTables(ModuleRegistry& registry);
