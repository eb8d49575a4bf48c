#pragma once
// The cross-server expedition's totems (module CrossExpedition/CrossTotemConfig): the monster ids
// of the normal and the special totem.
#include <cstdint>
#include <string_view>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCrossTotemConfig = "CrossExpedition/CrossTotemConfig";
}

struct CrossTotemTable {
  int32_t normalTotemId = 0;
  int32_t specialTotemId = 0;
  int32_t sceneId = 0;  // the totem activity's scene
  FIELDS(normalTotemId, specialTotemId, sceneId)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<CrossTotemTable> CrossTotemConfig;

void RegisterCrossTotemTable(ModuleRegistry& registry);
