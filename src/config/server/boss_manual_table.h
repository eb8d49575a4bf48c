#pragma once
// The boss card manual's table (module BossManual/BossManualCfg): the manual's slots in groups,
// the highest level of each card quality, the attributes of a card by group and level with the
// experience each level asks, the experience a devoured card gives, and the level and quality
// suits of each group.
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
inline constexpr std::string_view kBossManualCfg = "BossManual/BossManualCfg";
}

// A slot: its group and place in the group (both from 1), the card items that fit it, the card
// shown while it is locked, its boss, and where the locked-card tip's go button leads.
struct BossManualSlotRow {
  int32_t Group = 0;
  int32_t index = 0;
  std::vector<int32_t> ActiveId;
  int32_t itemId = 0;
  int32_t bossId = 0;
  int32_t openId = 0;
  int32_t selectIndex = 0;
  FIELDS(Group, index, ActiveId, itemId, bossId, openId, selectIndex)
};

// A card level of a group: the experience a card of the level below needs to reach it, and the
// attributes of a card of this level.
struct BossManualLevelRow {
  int64_t needExp = 0;
  AttrListF Attr;
  FIELDS(needExp, Attr)
};

// A level suit tier: reached when the group's card levels sum to needLevel.
struct BossManualLevelTier {
  int32_t needLevel = 0;
  AttrListF Attr;
  FIELDS(needLevel, Attr)
};

// A quality suit tier: its first cond asks `count` activated cards of quality `value` or higher.
struct BossManualQualityCond {
  int32_t value = 0;
  int32_t count = 0;
  FIELDS(value, count)
};
struct BossManualQualityTier {
  std::vector<BossManualQualityCond> cond;
  AttrListF Attr;
  FIELDS(cond, Attr)
};

struct BossManualTable {
  int64_t EveryDayExp = 0;
  std::vector<BossManualSlotRow> ManualList;
  KeyedRows<int32_t, int32_t> MaxLevel;                                       // quality -> level
  KeyedRows<int32_t, KeyedRows<int32_t, BossManualLevelRow>> LevelStarAttr;   // group -> level
  KeyedRows<int32_t, KeyedRows<int32_t, int64_t>> ChangeExp;                  // group -> quality
  KeyedRows<int32_t, std::vector<BossManualLevelTier>> TotalLevelAttr;        // group
  KeyedRows<int32_t, std::vector<BossManualQualityTier>> QualityTotalAttr;    // group
  FIELDS(EveryDayExp, ManualList, MaxLevel, LevelStarAttr, ChangeExp, TotalLevelAttr, QualityTotalAttr)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<BossManualTable> BossManualCfg;

void RegisterBossManualTable(ModuleRegistry& registry);
