#pragma once
// The server-driven dungeon side panels (module Fuben/CommonLeftViewConfig): the numbers of the
// panel kinds (ViewType) and, per kind, its row of ViewConfig. Only what the HUD reads is kept
// here: the number of the experience dungeon's kind and the scenes each row belongs to.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCommonLeftViewConfig = "Fuben/CommonLeftViewConfig";
}

struct CommonLeftViewTypes {
  int32_t ExpFB = 0;
  FIELDS(ExpFB)
};

struct CommonLeftViewRow {
  std::vector<int32_t> sceneIdList;  // the scenes the panel belongs to; 99999: any scene
  FIELDS(sceneIdList)
};

struct CommonLeftViewTable {
  CommonLeftViewTypes ViewType;
  std::vector<CommonLeftViewRow> ViewConfig;  // by view type, counted from 1
  FIELDS(ViewType, ViewConfig)
};

// The loaded global; null until the module has loaded.
inline TableGlobal<CommonLeftViewTable> CommonLeftViewConfig{ServerModule(server_path::kCommonLeftViewConfig)};

// The scenes of the experience dungeon's row; nothing when the table, the kind or its row is
// missing.
std::optional<std::vector<int32_t>> ExpFbSceneIds();

void RegisterCommonLeftViewTable(ModuleRegistry& registry);
