/*
 * Loads the gem inlay module, whose one file fills three globals. DiamondFile gathers the three
 * tables during the read, and the callback then moves them out into separate shared constant
 * objects.
 */
#include "config/server/diamond_tables.h"

#include <memory>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<DiamondTable> DiamondConfig{ServerModule(server_path::kDiamondConfig)};
TableGlobal<KeyedRows<int32_t, DaimondRow>> DaimondList{ServerModule(server_path::kDiamondConfig)};
TableGlobal<KeyedRows<int32_t, DiamondUpgradeRow>> DiamondUpgradeCfg{ServerModule(server_path::kDiamondConfig)};

namespace {

// The members carry the names of the globals they fill, so a new table in this module needs a
// member, an entry in FIELDS and an assignment in the callback.
struct DiamondFile {
  DiamondTable DiamondConfig;
  KeyedRows<int32_t, DaimondRow> DaimondList;
  KeyedRows<int32_t, DiamondUpgradeRow> DiamondUpgradeCfg;
  FIELDS(DiamondConfig, DaimondList, DiamondUpgradeCfg)
};

}  // namespace

void RegisterDiamondTable(ModuleRegistry& registry) {
  RegisterGlobals<DiamondFile>(registry, ServerModule(server_path::kDiamondConfig), [](const std::string&, DiamondFile&& f) {
    // f is a named reference and so an lvalue here; without std::move the tables would be copied.
    DiamondConfig = std::make_shared<const DiamondTable>(std::move(f.DiamondConfig));
    DaimondList = std::make_shared<const KeyedRows<int32_t, DaimondRow>>(std::move(f.DaimondList));
    DiamondUpgradeCfg = std::make_shared<const KeyedRows<int32_t, DiamondUpgradeRow>>(std::move(f.DiamondUpgradeCfg));
  });
}
