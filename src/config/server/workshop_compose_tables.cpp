/*
 * Defines the seven compose globals and registers the one loader that fills them. The module is
 * parsed into a single file struct, from which the callback moves each table into a shared
 * read-only object for its global. All seven come from the same parse, so they are replaced
 * together.
 */
#include "config/server/workshop_compose_tables.h"

#include <memory>
#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<std::vector<EquipCompositeProfRow>> EquipCompositeNew{ServerModule(server_path::kEquipComposeCountConfig)};
TableGlobal<EquipAdvanceTable> EquipAdvanceClg{ServerModule(server_path::kEquipComposeCountConfig)};
TableGlobal<EquipAdvanceTable> EquipAdvanceShengClg{ServerModule(server_path::kEquipComposeCountConfig)};
TableGlobal<WorkshopComposeSuits> MaterialsCompositeCfg{ServerModule(server_path::kEquipComposeCountConfig)};
TableGlobal<WorkshopComposeSuits> SoulVesselCompositeCfg{ServerModule(server_path::kEquipComposeCountConfig)};
TableGlobal<WorkshopComposeSuits> DiamondCompoundCfg{ServerModule(server_path::kEquipComposeCountConfig)};
TableGlobal<ReincarnationEquipTable> ReincarnationEquipConfig{ServerModule(server_path::kEquipComposeCountConfig)};

namespace {

// The field names match the module's tables and must also appear in FIELDS; a field left out there
// would not be read, and its global would get an empty table.
struct WorkshopComposeFile {
  std::vector<EquipCompositeProfRow> EquipCompositeNew;
  EquipAdvanceTable EquipAdvanceClg;
  EquipAdvanceTable EquipAdvanceShengClg;
  WorkshopComposeSuits MaterialsCompositeCfg;
  WorkshopComposeSuits SoulVesselCompositeCfg;
  WorkshopComposeSuits DiamondCompoundCfg;
  ReincarnationEquipTable ReincarnationEquipConfig;
  FIELDS(EquipCompositeNew, EquipAdvanceClg, EquipAdvanceShengClg, MaterialsCompositeCfg, SoulVesselCompositeCfg,
         DiamondCompoundCfg, ReincarnationEquipConfig)
};

// Takes rvalues only in practice: std::move makes T the plain table type, while an lvalue would
// make T a reference, which make_shared can't create. The table's contents are moved, not copied.
template <class T>
std::shared_ptr<const T> Share(T&& value) {
  return std::make_shared<const T>(std::move(value));
}

}  // namespace

void RegisterWorkshopComposeTables(ModuleRegistry& registry) {
  RegisterGlobals<WorkshopComposeFile>(registry, ServerModule(server_path::kEquipComposeCountConfig),
                                       [](const std::string&, WorkshopComposeFile&& f) {
                                         // Keep the names on both sides equal. The two advance
                                         // tables share one type and the three suit lists another,
                                         // so a mix-up such as gem suits going to
                                         // MaterialsCompositeCfg would still compile.
                                         EquipCompositeNew = Share(std::move(f.EquipCompositeNew));
                                         EquipAdvanceClg = Share(std::move(f.EquipAdvanceClg));
                                         EquipAdvanceShengClg = Share(std::move(f.EquipAdvanceShengClg));
                                         MaterialsCompositeCfg = Share(std::move(f.MaterialsCompositeCfg));
                                         SoulVesselCompositeCfg = Share(std::move(f.SoulVesselCompositeCfg));
                                         DiamondCompoundCfg = Share(std::move(f.DiamondCompoundCfg));
                                         ReincarnationEquipConfig = Share(std::move(f.ReincarnationEquipConfig));
                                       });
}
