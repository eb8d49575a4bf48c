/*
 * Defines the globals for the inlay stones and the spirit rows and registers a loader for each.
 * Each module is read into its own file struct, and a callback moves the one table in it to the
 * global of the same name.
 */
#include "config/server/stone_tables.h"

#include <memory>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<EquipInlayTable> EquipInlayCfg{ServerModule(server_path::kEquipInlayConfig)};
TableGlobal<SoulVesselTable> SoulVesselConfig{ServerModule(server_path::kSoulVesselConfig)};

namespace {

// The field repeats the name the module gives its table, so it can't be renamed on its own.
struct EquipInlayFile {
  EquipInlayTable EquipInlayCfg;
  FIELDS(EquipInlayCfg)
};

struct SoulVesselFile {
  SoulVesselTable SoulVesselConfig;
  FIELDS(SoulVesselConfig)
};

}  // namespace

void RegisterStoneTables(ModuleRegistry& registry) {
  RegisterGlobals<EquipInlayFile>(registry, ServerModule(server_path::kEquipInlayConfig),
                                  [](const std::string&, EquipInlayFile&& f) {
                                    // The bare name is the global; the parsed table is reached
                                    // only through f. It is moved out, as f is not used
                                    // afterwards.
                                    EquipInlayCfg = std::make_shared<const EquipInlayTable>(std::move(f.EquipInlayCfg));
                                  });
  RegisterGlobals<SoulVesselFile>(registry, ServerModule(server_path::kSoulVesselConfig),
                                  [](const std::string&, SoulVesselFile&& f) {
                                    SoulVesselConfig = std::make_shared<const SoulVesselTable>(std::move(f.SoulVesselConfig));
                                  });
}
