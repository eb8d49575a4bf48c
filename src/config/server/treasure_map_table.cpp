#include "config/server/treasure_map_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

namespace {
struct TreasureMapFile {
  TreasureMapTable TreasureMapCfg;
  FIELDS(TreasureMapCfg)
};
}  // namespace

int32_t TreasureMapTotalTimes(const TreasureMapTable& t, int32_t vip) {
  int32_t n = t.treasureHuntTimes;
  if (vip != 0)
    if (const int32_t* add = Nth(t.vipAddHuntTimes, vip)) n += *add;
  return n;
}

void RegisterTreasureMapTable(ModuleRegistry& registry) {
  RegisterGlobals<TreasureMapFile>(registry, ServerModule(server_path::kTreasureMapCfg),
                                   [](const std::string&, TreasureMapFile&& f) {
                                     TreasureMapCfg = std::make_shared<const TreasureMapTable>(std::move(f.TreasureMapCfg));
                                   });
}
