#pragma once
// Gem inlay (Equip/DiamondConfig: three globals). DiamondConfig holds the openings (a position
// from a tower floor on, holes 7 and 8 from a position's total gem level on), each position's
// chain rows and the whole-body suit rows; DaimondList the level and attributes of each gem by
// item id; DiamondUpgradeCfg each upgradable gem's materials. Lists by position hold position p
// (1 .. 11) at index p - 1.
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
inline constexpr std::string_view kDiamondConfig = "Equip/DiamondConfig";
}  // namespace server_path

struct DiamondHoleCond {
  int32_t towerFloor = 0;  // the tower floor from which the position is open
  FIELDS(towerFloor)
};

// A chain row (a gem level every hole must reach, the bonus in ten-thousandths) or a suit row (a
// gem level, the number of active gems of at least that level over every position).
struct DiamondLevelRow {
  int32_t level = 0;
  int32_t count = 0;
  FIELDS(level, count)
};

struct DiamondTable {
  std::vector<DiamondHoleCond> openHoleConds;
  int32_t openShenWeiStone = 0;  // the total level from which hole 7 is open
  int32_t openMoNengStone = 0;   // the total level from which hole 8 is open
  std::vector<std::vector<DiamondLevelRow>> NewderiveConfig;  // by position, in rising level
  std::vector<DiamondLevelRow> deriveConfig;                  // the suit rows, numbered from 1
  FIELDS(openHoleConds, openShenWeiStone, openMoNengStone, NewderiveConfig, deriveConfig)
};

struct DaimondRow {
  int32_t level = 0;
  AttrList staitcAttrs;
  FIELDS(level, staitcAttrs)
};

// One upgrade material: the item, the pieces needed and the gold that stands for a missing one.
struct DiamondUpgradeMaterial {
  int32_t id = 0;
  int32_t count = 0;
  int32_t needYb = 0;
  FIELDS(id, count, needYb)
};
struct DiamondUpgradeRow {
  std::vector<DiamondUpgradeMaterial> consume;
  bool canUseYB = false;  // missing pieces may be paid with gold
  FIELDS(consume, canUseYB)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<DiamondTable> DiamondConfig;
extern TableGlobal<KeyedRows<int32_t, DaimondRow>> DaimondList;
extern TableGlobal<KeyedRows<int32_t, DiamondUpgradeRow>> DiamondUpgradeCfg;

void RegisterDiamondTable(ModuleRegistry& registry);
