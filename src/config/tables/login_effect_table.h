#pragma once
// The login entrance effects (module scripts/config/config_login_effect): row k of EffectList
// describes effect type k (the banner's animation and the top level); LevelConfig has one row
// per type and level, keyed 1000 x type + level, with the level's cost and attributes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"

class ModuleRegistry;

namespace table_path {
inline constexpr std::string_view kLoginEffect = "scripts/config/config_login_effect";
}

struct LoginEffectRow {
  int32_t effectType = 0;
  int32_t effectId = 0;
  int32_t maxLevel = 0;
  std::string name;  // carried along for the window
  FIELDS(effectType, effectId, maxLevel, name)
};

// type 0 is an item.
struct LoginEffectCost {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(type, id, count)
};

struct LoginEffectAttr {
  int32_t type = 0;
  double value = 0;
  FIELDS(type, value)
};

struct LoginEffectLevelRow {
  int32_t index = 0;
  std::vector<LoginEffectCost> consumes;  // the first entry is the cost of reaching this level
  std::vector<LoginEffectAttr> attr;
  FIELDS(index, consumes, attr)
};

struct LoginEffectTable {
  std::vector<LoginEffectRow> EffectList;  // position = effect type
  std::vector<LoginEffectLevelRow> LevelConfig;
  FIELDS(EffectList, LevelConfig)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<LoginEffectTable> LoginEffectConfig;

void RegisterLoginEffectTable(ModuleRegistry& registry);
