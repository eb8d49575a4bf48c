#pragma once
// The inner demon track (module DemonCfg/DemonCfg): levels that cost coins and demon value and
// add attributes, four passive skills unlocked at level thresholds, a quick-buy list of
// materials and two links to the shops that sell them. The server sends the current level.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kDemonCfg = "DemonCfg/DemonCfg";
}

struct DemonLevelRow {
  int32_t level = 0;
  AttrList attrs;
  ConsumeList consume;  // coins (type 4), then demon value (type 74)
  int32_t model = 0;
  FIELDS(level, attrs, consume, model)
};
struct DemonSkillRow {
  int32_t skillId = 0;
  int32_t demonLevel = 0;  // the level that activates it
  AttrListF attrs;         // amounts may be fractions
  FIELDS(skillId, demonLevel, attrs)
};
struct DemonQuickBuy {
  AwardList materials;
  FIELDS(materials)
};
struct DemonLinkRow {
  int32_t tid = 0;
  std::string name;
  std::string des;
  int32_t fly = 0;
  FIELDS(tid, name, des, fly)
};
struct DemonTable {
  std::vector<DemonLevelRow> LevelLib;  // position = level; the row count is the top level
  std::vector<DemonSkillRow> SkillLib;
  std::vector<DemonQuickBuy> QuicklyBuy;
  std::vector<DemonLinkRow> LinkCfg;
  FIELDS(LevelLib, SkillLib, QuicklyBuy, LinkCfg)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<DemonTable> DemonCfg;

// The cost of the level after `level`: row level + 1's consume; null at the top level.
const DemonLevelRow* DemonNextLevel(const DemonTable& t, int32_t level);
struct DemonOpen {
  int32_t role_level = 0;
  int32_t open_day = 0;
  // From the function-opening row of the inner demon view.
  int32_t need_level = 0;
  int32_t need_open_day = 0;
};
// The red dot: the function is open and the player's coins and demon value cover the next cost.
bool DemonUpgradeRemind(const DemonTable& t, int32_t level, const DemonOpen& open, int64_t coins, int64_t demon_value);
bool DemonSkillActive(const DemonSkillRow& skill, int32_t level);

void RegisterDemonTable(ModuleRegistry& registry);
