#include "config/server/dragon_tower_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<DragonSoulTowerTable> DragonSoulTowerConfig{ServerModule(server_path::kDragonSoulTowerConfig)};

namespace {

struct DragonTowerFile {
  DragonSoulTowerTable DragonSoulTowerConfig;
  FIELDS(DragonSoulTowerConfig)
};

}  // namespace

int32_t DragonTowerDoublePrice(const DragonSoulTowerTable& t, int32_t floor) {
  // The confirmation quotes the price the server charges for this floor; quoting the first
  // floor's price on every floor would show 100 where floor 3 charges 200.
  if (const DragonTowerFloor* f = Nth(t.FloorConfig, floor)) return f->doubleNeedYb;
  if (const DragonTowerFloor* first = Nth(t.FloorConfig, 1)) return first->doubleNeedYb;
  return 0;
}

void RegisterDragonTowerTable(ModuleRegistry& registry) {
  RegisterGlobals<DragonTowerFile>(registry, ServerModule(server_path::kDragonSoulTowerConfig),
                                   [](const std::string&, DragonTowerFile&& f) {
                                     DragonSoulTowerConfig =
                                         std::make_shared<const DragonSoulTowerTable>(std::move(f.DragonSoulTowerConfig));
                                   });
}
