/*
 * Registers the heaven treasure module and publishes its parsed table as a const shared object
 * through one global. Readers find that global null until the callback has run, and every later
 * run replaces the whole table.
 */
#include "config/server/heaven_treasure_table.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<HeavenTreasureTable> HeavenTreasureConfig{ServerModule(server_path::kHeavenTreasureConfig)};

namespace {

// Its member must keep the name of the module's global, which FIELDS uses as the key.
struct HeavenTreasureFile {
  HeavenTreasureTable HeavenTreasureConfig;
  FIELDS(HeavenTreasureConfig)
};

}  // namespace

void RegisterHeavenTreasureTable(ModuleRegistry& registry) {
  RegisterGlobals<HeavenTreasureFile>(registry, ServerModule(server_path::kHeavenTreasureConfig), [](const std::string&, HeavenTreasureFile&& f) {
    HeavenTreasureConfig = std::make_shared<const HeavenTreasureTable>(std::move(f.HeavenTreasureConfig));
  });
}
