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
#include "config/server/server_rows.h"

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

struct LoginEffectLevelRow {
  int32_t index = 0;
  ConsumeList consumes;  // the first entry is the cost of reaching this level
  AttrListF attr;
  FIELDS(index, consumes, attr)
};

struct LoginEffectTable {
  std::vector<LoginEffectRow> EffectList;  // position = effect type
  std::vector<LoginEffectLevelRow> LevelConfig;
  FIELDS(EffectList, LevelConfig)
};

// The loaded global; null until the module has loaded.
inline TableGlobal<LoginEffectTable> LoginEffectConfig{std::string(table_path::kLoginEffect)};

void RegisterLoginEffectTable(ModuleRegistry& registry);
