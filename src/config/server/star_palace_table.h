#pragma once
// The star palace track (module StarPalace/StarPalaceCfg, ours): its levels in chapters, each
// level with attributes and a price in star palace value; four skills raised level by level with
// items; the skills' display rows, a quick-buy list and the tab's jump rows. The server sends the
// current levels. Every list counts from 1 (Nth); a chapter, level or skill without a row
// answers null, and so does every lookup while the module has not loaded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kStarPalaceCfg = "StarPalace/StarPalaceCfg";
}

struct StarPalaceShowRow {
  int32_t index = 0;  // the skill, 1 to 4
  int32_t Level = 0;
  std::string name;
  std::string desc;
  FIELDS(index, Level, name, desc)
};
struct StarPalaceQuickBuy {
  AwardList materials;  // the first is the item offered
  FIELDS(materials)
};
struct StarPalaceJumpRow {
  std::string name;
  std::string des;
  FIELDS(name, des)
};
struct StarPalaceTable {
  std::vector<std::vector<AttrList>> LevelAttrLib;        // chapter, then the level inside it
  std::vector<std::vector<ConsumeList>> LevelConsumeLib;  // the same shape: the first cost is the price
  std::vector<std::vector<AttrList>> SkillAttrLib;        // skill, then skill level
  std::vector<std::vector<ConsumeList>> SkillConsumeLib;  // skill, then the level it reaches
  std::vector<StarPalaceShowRow> Show;
  std::vector<StarPalaceQuickBuy> QuicklyBuy;
  std::vector<StarPalaceJumpRow> Tiaozhuan;
  FIELDS(LevelAttrLib, LevelConsumeLib, SkillAttrLib, SkillConsumeLib, Show, QuicklyBuy, Tiaozhuan)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<StarPalaceTable> StarPalaceCfg;

// The sum of the chapters' lengths; 0 without a table.
int32_t StarPalaceMaxLevel(const StarPalaceTable* t);
// The attributes and the costs of the level at `position` inside `chapter`.
const AttrList* StarPalaceLevelAttrs(const StarPalaceTable* t, int32_t chapter, int32_t position);
const ConsumeList* StarPalaceLevelCost(const StarPalaceTable* t, int32_t chapter, int32_t position);
// A skill's attributes at a level, and the costs of reaching that level.
const AttrList* StarPalaceSkillAttrs(const StarPalaceTable* t, int32_t skill, int32_t level);
const ConsumeList* StarPalaceSkillCost(const StarPalaceTable* t, int32_t skill, int32_t level);
// The display row of a skill level (the first that names both).
const StarPalaceShowRow* StarPalaceShow(const StarPalaceTable* t, int32_t skill, int32_t level);
// The item a skill costs: the id of the first cost of its level 1; 0 without one.
int32_t StarPalaceSkillItem(const StarPalaceTable* t, int32_t skill);

void RegisterStarPalaceTable(ModuleRegistry& registry);
