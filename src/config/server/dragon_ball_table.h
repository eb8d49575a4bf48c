#pragma once
// The dragon ball system (module DragonBallSystem/DragonBallSystemConfig): seven balls raised
// through five levels each with dragon-ball items, each level granting a per-profession
// attribute set and an annex set, and five suit effects that lengthen the element avatar's
// possession time.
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
inline constexpr std::string_view kDragonBallSystemConfig = "DragonBallSystem/DragonBallSystemConfig";
}

struct DragonBallLevelRow {
  AttrList attr;       // every entry names its profession
  AttrList annexAttr;  // for every profession
  FIELDS(attr, annexAttr)
};
struct DragonBallSkillDesc {
  std::string skillName;
  std::string icon;
  std::string desc;
  FIELDS(skillName, icon, desc)
};
struct DragonBallSuitEffect {
  int32_t needLv = 0;
  std::vector<int32_t> modelId;
  std::vector<DragonBallSkillDesc> skillDescCfg;
  AttrList attr;  // type 231: added possession seconds
  FIELDS(needLv, modelId, skillDescCfg, attr)
};
struct DragonBallSystemTable {
  int32_t nNeedElementLv = 0;
  std::vector<std::vector<ConsumeList>> Consumes;         // ball, then level: the cost of reaching it
  std::vector<std::vector<DragonBallLevelRow>> LevelAttr;  // ball, then level
  std::vector<DragonBallSuitEffect> SuitEffect;
  FIELDS(nNeedElementLv, Consumes, LevelAttr, SuitEffect)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<DragonBallSystemTable> DragonBallSystemConfig;

// The cost of raising ball b (from 1) from `level` to level + 1; null at the top.
const ConsumeList* DragonBallUpgradeCost(const DragonBallSystemTable& t, int32_t ball, int32_t level);
// Ball b's attributes at `level` for a profession: its entries of `attr` and all of `annexAttr`;
// empty at level 0 (no row).
AttrList DragonBallAttrs(const DragonBallSystemTable& t, int32_t ball, int32_t level, int32_t job);

void RegisterDragonBallTable(ModuleRegistry& registry);
