#pragma once
// The element avatar's tables (modules ElementAvatar/ElementAvatarConfig and
// ElementAvatar/WordrobeConfig, ours). ElementAvatarConfig: the monster drawn as the avatar, its
// top level, the attributes each level gives the role and the avatar (by level from 1), the
// level-up costs by level band, the breakthrough levels with their costs and the inheritance
// ratio by level band. WordrobeConfig.ElAvatarWordrobe: the wardrobe level a skin kind needs
// before the avatar may wear it. Both are null until their module loads.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kElementAvatarConfig = "ElementAvatar/ElementAvatarConfig";
inline constexpr std::string_view kWordrobeConfig = "ElementAvatar/WordrobeConfig";
}  // namespace server_path

// One cost: an item and how many of it.
struct ElementAvatarCost {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};
// The level-up cost of every level up to `max`; only the first record is used.
struct ElementAvatarUpLevelRow {
  int32_t max = 0;
  std::vector<ElementAvatarCost> upConsume;
  FIELDS(max, upConsume)
};
// At level maxCanUpLv the next step is a breakthrough; an empty cost list costs nothing.
struct ElementAvatarBreakRow {
  int32_t maxCanUpLv = 0;
  std::vector<ElementAvatarCost> upConsume;
  FIELDS(maxCanUpLv, upConsume)
};
// The inheritance ratio (ten-thousandths) of every level up to bigRuneLv.
struct ElementAvatarInherRow {
  int32_t bigRuneLv = 0;
  int32_t inherVal = 0;
  FIELDS(bigRuneLv, inherVal)
};
struct ElementAvatarTable {
  int32_t avatarMonId = 0;
  int32_t maxAvatarLevel = 0;
  std::vector<AttrList> avatarActorAttr;  // level 1 at element 0
  std::vector<AttrList> avatarSelfAttr;   // level 1 at element 0
  std::vector<ElementAvatarUpLevelRow> upLevelCfg;
  std::vector<ElementAvatarBreakRow> breakthCfg;
  std::vector<ElementAvatarInherRow> InherPropInfo;
  FIELDS(avatarMonId, maxAvatarLevel, avatarActorAttr, avatarSelfAttr, upLevelCfg, breakthCfg, InherPropInfo)
};

// The wardrobe level a skin of kind nType needs before the avatar may wear it.
struct ElAvatarWordrobeRow {
  int32_t nType = 0;
  int32_t nLevel = 0;
  FIELDS(nType, nLevel)
};
struct WordrobeTable {
  std::vector<ElAvatarWordrobeRow> ElAvatarWordrobe;
  FIELDS(ElAvatarWordrobe)
};

extern TableGlobal<ElementAvatarTable> ElementAvatarConfig;
extern TableGlobal<WordrobeTable> WordrobeConfig;

void RegisterElementAvatarTables(ModuleRegistry& registry);
