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
  // The role passes the level need of the inner demon view's function-opening row (which the
  // row writes as circle x 1000 + level: MeetsLevelNeed decides it).
  bool level_met = true;
  int32_t open_day = 0;
  // The row's opening day (0: none).
  int32_t need_open_day = 0;
};
// The red dot: the function is open and the held amounts cover the next level's costs, the first
// cost against first_held and the second (where the row has one and second_counts holds)
// against second_held. No dot at the top level.
bool DemonUpgradeRemind(const DemonTable& t, int32_t level, const DemonOpen& open, int64_t first_held,
                        int64_t second_held, bool second_counts = true);
bool DemonSkillActive(const DemonSkillRow& skill, int32_t level);

void RegisterDemonTable(ModuleRegistry& registry);
