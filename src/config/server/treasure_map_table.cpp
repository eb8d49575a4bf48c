/*
 * Loads one module into two globals, the map settings and the drops, and works out a day's digs
 * from the settings.
 */
#include "config/server/treasure_map_table.h"

#include "config/server/treasure_map_drop_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<TreasureMapTable> TreasureMapCfg{ServerModule(server_path::kTreasureMapCfg)};

// The global treasure_map_drop_table.h declares.
TableGlobal<TreasureMapDropTable> TreasureMapDropCfg{ServerModule(server_path::kTreasureMapCfg)};

namespace {
struct TreasureMapFile {
  TreasureMapTable TreasureMapCfg;
  FIELDS(TreasureMapCfg)
};
// The same module read for its drops (the reader skips the other keys).
struct TreasureMapDropFile {
  // Same key as in TreasureMapFile but another type, so this pass picks up only DropItem.
  TreasureMapDropTable TreasureMapCfg;
  FIELDS(TreasureMapCfg)
};
}  // namespace

int32_t TreasureMapTotalTimes(const TreasureMapTable& t, int32_t vip) {
  int32_t n = t.treasureHuntTimes;
  // Level 0 skips the lookup, and a null result adds nothing. With a base of 3 and an extra of 2
  // for the level, the result is 5; at level 0 it stays 3.
  if (vip != 0)
    if (const int32_t* add = Nth(t.vipAddHuntTimes, vip)) n += *add;
  return n;
}

void RegisterTreasureMapTable(ModuleRegistry& registry) {
  registry.Register(ServerModule(server_path::kTreasureMapCfg), [](const ModuleSource& src, std::string& error) -> ModuleValue {
    TreasureMapFile f{};
    TreasureMapDropFile drops{};
    // Both reads must succeed before either global is assigned, so a failure leaves the two as
    // they were.
    if (!table_reader::ReadFile(src.file, f, error) || !table_reader::ReadFile(src.file, drops, error)) return {};
    TreasureMapCfg = std::make_shared<const TreasureMapTable>(std::move(f.TreasureMapCfg));
    TreasureMapDropCfg = std::make_shared<const TreasureMapDropTable>(std::move(drops.TreasureMapCfg));
    return ModuleValue::LoadedMark();
  });
}
