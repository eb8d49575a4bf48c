/*
 * Reads the city-war plot module through a wrapper struct and moves its table into a shared
 * constant object held by the global, which has no value until the registered loader has run and
 * must be tested before use.
 */
#include "config/server/city_war_plot_table.h"

#include <memory>
#include <string>
#include <utility>

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<CityWarPlotTable> CityWarPlotConfig{ServerModule(server_path::kCityWarPlotConfig)};

namespace {
struct CityWarPlotFile {
  CityWarPlotTable CityWarPlotConfig;
  FIELDS(CityWarPlotConfig)
};
}  // namespace

void RegisterCityWarPlotTable(ModuleRegistry& registry) {
  RegisterGlobals<CityWarPlotFile>(registry, ServerModule(server_path::kCityWarPlotConfig),
                                   [](const std::string&, CityWarPlotFile&& f) {
                                     CityWarPlotConfig = std::make_shared<const CityWarPlotTable>(std::move(f.CityWarPlotConfig));
                                   });
}
