#pragma once
// The myth season system's growth tables:
//   shenhua/ShenHuaXianJianConfig   the immortal swords: four to a season (ModelSkillCfg), the
//                                   cost and attributes of each level, and what activates a sword
//   shenhua/GodStoryEquipAwakeCfg   the awakening of the season equipment's special positions:
//                                   the positions by season, and per season the costs and
//                                   attribute rows of each part key and level
//   shenhua/ShenHuaPosMoHuaConfig   the attach soul of the season positions, by page (a season):
//                                   the costs and attributes of each position index and level
// Lists by sword, part key or position index, then by level, count both from 1: the list at
// [n - 1][level - 1] is what reaching that level costs or gives, and a list's length is the top
// level. All are table globals: their modules load on the first read.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kShenHuaXianJianConfig = "shenhua/ShenHuaXianJianConfig";
inline constexpr std::string_view kGodStoryEquipAwakeCfg = "shenhua/GodStoryEquipAwakeCfg";
inline constexpr std::string_view kShenHuaPosMoHuaConfig = "shenhua/ShenHuaPosMoHuaConfig";
}  // namespace server_path

// A sword: its number (slot i of season s is sword (s - 1) x 4 + i) and its season.
struct MythSwordRow {
  int32_t index = 0;
  int32_t season = 0;
  std::string name;
  int32_t modelId = 0;
  FIELDS(index, season, name, modelId)
};
// What activates a sword at level 0: a season score of the condition's season, or a tower floor
// while that season is the active one.
struct MythSwordActiveCond {
  int32_t season = 0;
  std::optional<int32_t> shEquipPoint;
  std::optional<int32_t> towerLayer;
  FIELDS(season, shEquipPoint, towerLayer)
};
struct MythSwordActiveRow {
  MythSwordActiveCond activeCond;
  FIELDS(activeCond)
};
struct ShenHuaXianJianTable {
  std::vector<MythSwordRow> ModelSkillCfg;
  RefineCostTable ConsumesList;  // sword, then level
  RefineAttrTable AttrList;      // sword, then level
  std::map<int32_t, MythSwordActiveRow> ActiveCfg;  // by sword number; swords without one are absent
  FIELDS(ModelSkillCfg, ConsumesList, AttrList, ActiveCfg)

  // The level list of a sword (from 1); null for a sword without one.
  const std::vector<ConsumeList>* Costs(int32_t sword) const;
  const std::vector<::AttrList>* Attrs(int32_t sword) const;
  const MythSwordActiveCond* Active(int32_t sword) const;
};

// An awakening level: its attribute rows, its score and the two bonus labels.
struct MythAwakeAttrRow {
  ::AttrList attr;
  std::optional<int32_t> score;
  std::optional<std::string> baseRateZi;
  std::optional<std::string> pointZi;
  FIELDS(attr, score, baseRateZi, pointZi)
};
using MythAwakeAttrTable = std::vector<std::vector<MythAwakeAttrRow>>;  // part key, then level
struct GodStoryEquipAwakeTable {
  // By season, the special position numbers in part-key order; absent in a table without them.
  std::optional<std::vector<std::vector<int32_t>>> equipPos;
  RefineCostTable awakenConsume1, awakenConsume2, awakenConsume3;
  MythAwakeAttrTable awakenAttr1, awakenAttr2, awakenAttr3;
  FIELDS(equipPos, awakenConsume1, awakenConsume2, awakenConsume3, awakenAttr1, awakenAttr2, awakenAttr3)

  // awakenConsume / awakenAttr of a season (1 to 3); null otherwise.
  const RefineCostTable* Consumes(int32_t season) const;
  const MythAwakeAttrTable* Attrs(int32_t season) const;
};

struct ShenHuaPosMoHuaTable {
  RefineCostTable Consumes1, Consumes2, Consumes3;  // position index, then level
  RefineAttrTable AttrCfg1, AttrCfg2, AttrCfg3;
  FIELDS(Consumes1, Consumes2, Consumes3, AttrCfg1, AttrCfg2, AttrCfg3)

  // The page's tables (1 to 3); null otherwise.
  const RefineCostTable* Consumes(int32_t page) const;
  const RefineAttrTable* Attrs(int32_t page) const;
};

extern TableGlobal<ShenHuaXianJianTable> ShenHuaXianJianConfig;
extern TableGlobal<GodStoryEquipAwakeTable> GodStoryEquipAwakeCfg;
extern TableGlobal<ShenHuaPosMoHuaTable> ShenHuaPosMoHuaConfig;

void RegisterMythTables(ModuleRegistry& registry);
