#pragma once
// The city-war plot (module CityWar/CityWarPlotConfig): the scene outside the city where the
// plot's entrance stands and the entrance's tile. The server runs the plot; the client walks the
// role there when the server says so.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCityWarPlotConfig = "CityWar/CityWarPlotConfig";
}

struct CityWarPlotTable {
  int32_t outsideSceneId = 0;
  std::vector<int32_t> enterTeleport;  // {tile x, tile y}
  FIELDS(outsideSceneId, enterTeleport)
};

// The loaded global; null until the module has loaded (and for a build without it).
extern TableGlobal<CityWarPlotTable> CityWarPlotConfig;

void RegisterCityWarPlotTable(ModuleRegistry& registry);
