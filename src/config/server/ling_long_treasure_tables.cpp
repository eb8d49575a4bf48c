/*
 * Loads two hunt tables of one shared row type from two modules, each into its own global. For
 * either module the callback first checks the parsed table for a missing server-wide cap, then
 * moves it into a shared const object and assigns that to the global. A missing cap is logged but
 * does not stop the table from being published.
 */
#include "config/server/ling_long_treasure_tables.h"

#include <memory>
#include <string>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<LingLongTreasureTable> LingLongTreasureConfig{ServerModule(server_path::kLingLongTreasureConfig)};
TableGlobal<LingLongTreasureTable> LingLongTreasureSecConfig{ServerModule(server_path::kLingLongTreasureSecConfig)};

namespace {

struct LingLongTreasureFile {
  LingLongTreasureTable LingLongTreasureConfig;
  FIELDS(LingLongTreasureConfig)
};

// The table type is the same as in the first file, but it sits under a different global name, so
// it needs a wrapper of its own.
struct LingLongTreasureSecFile {
  LingLongTreasureTable LingLongTreasureSecConfig;
  FIELDS(LingLongTreasureSecConfig)
};

// Tests for presence, not value: a cap given as 0 passes without a message.
void WarnWithoutCap(const std::string& module, const LingLongTreasureTable& t) {
  if (!t.xunbaoAct.serverMaxCount)
    ErrorLog("[LingLongTreasure] ", module, " has no serverMaxCount: the open hunt counts as full");
}

}  // namespace

void RegisterLingLongTreasureTables(ModuleRegistry& registry) {
  RegisterGlobals<LingLongTreasureFile>(registry, ServerModule(server_path::kLingLongTreasureConfig),
                                        [](const std::string& module, LingLongTreasureFile&& f) {
                                          // Has to come before the next line, which moves the
                                          // table's contents out of f.
                                          WarnWithoutCap(module, f.LingLongTreasureConfig);
                                          LingLongTreasureConfig = std::make_shared<const LingLongTreasureTable>(std::move(f.LingLongTreasureConfig));
                                        });
  RegisterGlobals<LingLongTreasureSecFile>(registry, ServerModule(server_path::kLingLongTreasureSecConfig),
                                           [](const std::string& module, LingLongTreasureSecFile&& f) {
                                             WarnWithoutCap(module, f.LingLongTreasureSecConfig);
                                             LingLongTreasureSecConfig = std::make_shared<const LingLongTreasureTable>(std::move(f.LingLongTreasureSecConfig));
                                           });
}
