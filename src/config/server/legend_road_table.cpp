/*
 * Loads the legend road's chapters and task type numbers from one module and publishes them as a
 * shared constant table once RegisterLegendRoadTable has tied the path to its loader.
 */
#include "config/server/legend_road_table.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<LegendaryRoadTable> LegendaryRoadConfig{ServerModule(server_path::kLegendaryRoadConfig)};

namespace {
struct LegendaryRoadFile {
  LegendaryRoadTable LegendaryRoadConfig;
  FIELDS(LegendaryRoadConfig)
};
}  // namespace

void RegisterLegendRoadTable(ModuleRegistry& registry) {
  RegisterGlobals<LegendaryRoadFile>(registry, ServerModule(server_path::kLegendaryRoadConfig),
                                     [](const std::string&, LegendaryRoadFile&& f) {
                                       // Assigned only after parsing, so readers see either null
                                       // or a complete table.
                                       LegendaryRoadConfig =
                                           std::make_shared<const LegendaryRoadTable>(std::move(f.LegendaryRoadConfig));
                                     });
}
