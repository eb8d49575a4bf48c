/*
 * Loads three tables into their globals. Two are handed on as parsed, while the bag table first
 * has its storage size checked, so that readers of the global find 1 to 64 pages of 1 to 1000
 * cells. The page size used in that check is the same function that other code can call on the
 * table.
 */
#include "config/server/bag_tables.h"

#include <utility>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<BagConfigTable> BagConfig{ServerModule(server_path::kBagConfig)};
TableGlobal<NPCStoreTable> NPCStore{ServerModule(server_path::kNPCStore)};
TableGlobal<StoreConfigTable> StoreConfig{ServerModule(server_path::kStoreConfig)};

namespace {

struct BagConfigFile {
  BagConfigTable BagConfig;
  FIELDS(BagConfig)
};
struct StoreConfigFile {
  StoreConfigTable StoreConfig;
  FIELDS(StoreConfig)
};
struct NPCStoreFile {
  NPCStoreTable NPCStore;
  FIELDS(NPCStore)
};

}  // namespace

int32_t StoragePageCells(const BagConfigTable& t) {
  // Answers 0 before multiplying, since two negative sides would otherwise give a positive count:
  // -2 by -3 would pass as 6.
  if (t.nDepotRow <= 0 || t.nDepotCol <= 0) return 0;
  return t.nDepotRow * t.nDepotCol;
}

void RegisterBagTables(ModuleRegistry& registry) {
  RegisterGlobals<BagConfigFile>(registry, ServerModule(server_path::kBagConfig),
                                 [](const std::string& path, BagConfigFile&& f) {
                                   // The storage is a few pages of a few cells; anything else
                                   // is a broken export that would size the model absurdly.
                                   BagConfigTable& t = f.BagConfig;
                                   // Four pages of 5 x 8 pass with 40 cells each, while 65 pages
                                   // or a page of 50 x 21 (1050 cells) do not.
                                   if (t.nDepotPages < 1 || t.nDepotPages > 64 || StoragePageCells(t) < 1 ||
                                       StoragePageCells(t) > 1000) {
                                     ErrorLog("[ServerConfig] ", path, ": storage of ", t.nDepotPages, " pages of ",
                                              t.nDepotRow, " x ", t.nDepotCol, " cells taken as 1 page of 1 cell");
                                     // All three values are replaced together even if only one was
                                     // out of range, so 4 pages of 0 x 8 also become a single
                                     // cell. The other fields keep their loaded values.
                                     t.nDepotPages = 1;
                                     t.nDepotRow = t.nDepotCol = 1;
                                   }
                                   // `t` refers into `f`, so the corrected values are what gets
                                   // moved. Assigning after the check keeps an unchecked size out
                                   // of the global.
                                   BagConfig = std::make_shared<const BagConfigTable>(std::move(t));
                                 });
  RegisterGlobals<NPCStoreFile>(registry, ServerModule(server_path::kNPCStore),
                                [](const std::string&, NPCStoreFile&& f) {
                                  NPCStore = std::make_shared<const NPCStoreTable>(std::move(f.NPCStore));
                                });
  RegisterGlobals<StoreConfigFile>(registry, ServerModule(server_path::kStoreConfig),
                                   [](const std::string&, StoreConfigFile&& f) {
                                     StoreConfig = std::make_shared<const StoreConfigTable>(std::move(f.StoreConfig));
                                   });
}
