/*
 * Keeps the ascension global loaded and answers level lookups on it and on the per-slot attribute
 * lists. Registration gives the registry a callback that wraps the parsed global in a shared const
 * table, while each slot list is registered as a table of its own and requested from the
 * configuration loader on every call. The lookups report a missing table or row as null or as an
 * empty list, so callers must check the result.
 */
#include "config/server/ascension_tables.h"

#include <utility>

#include "config/core/config_manager.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<AscensionSysTable> AscensionSysConfig{ServerModule(server_path::kAscensionSysConfig)};

namespace {

struct AscensionSysFile {
  AscensionSysTable AscensionSysConfig;
  FIELDS(AscensionSysConfig)
};

// Bounds both the slot check of the fetch and the registration loop, so a slot that passes the
// check has a registered path.
constexpr int32_t kAscensionPropSlots = 3;

}  // namespace

// Both ends of a band are inclusive and the first match wins: with bands 1-10 and 11-20, level 10
// takes the first. The pointer leads into the loaded table and must not outlive it.
const AscensionUpgradeRow* AscensionUpgradeOf(int32_t level) {
  if (!AscensionSysConfig) return nullptr;
  for (const AscensionUpgradeRow& r : AscensionSysConfig->UpgradeCfg)
    if (level >= r.minLevel && level <= r.maxLevel) return &r;
  return nullptr;
}

std::string AscensionAddPropPath(int32_t slot) {
  return std::string(server_path::kAscensionAddPropPrefix) + std::to_string(slot);
}

std::shared_ptr<const AscensionPropTable> GetAscensionAddProp(int32_t slot) {
  if (!ConfigManager::Instance || slot < 1 || slot > kAscensionPropSlots) return nullptr;
  return ConfigManager::Instance->GetServerConfig(AscensionAddPropPath(slot)).As<AscensionPropTable>();
}

AttrList AscensionLevelAttrs(const AscensionPropTable& table, int32_t level) {
  if (level == 0) {
    const AttrList* first = table.Nth(1);
    if (!first) return {};
    // Zeroes a copy, since the table is shared and const; an entry of value 50 keeps its other
    // fields and shows 0.
    AttrList zero = *first;
    for (AttrEntry& e : zero) e.value = 0;
    return zero;
  }
  const AttrList* row = table.Nth(level);
  return row ? *row : AttrList{};
}

void RegisterAscensionTables(ModuleRegistry& registry) {
  RegisterGlobals<AscensionSysFile>(registry, ServerModule(server_path::kAscensionSysConfig),
                                    [](const std::string&, AscensionSysFile&& f) {
                                      AscensionSysConfig =
                                          std::make_shared<const AscensionSysTable>(std::move(f.AscensionSysConfig));
                                    });
  for (int32_t slot = 1; slot <= kAscensionPropSlots; ++slot)
    RegisterTable<AscensionPropTable>(registry, ServerModule(AscensionAddPropPath(slot)));
}
