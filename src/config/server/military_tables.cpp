/*
 * Holds four global tables and ties each to its module. Each table has a small file wrapper whose
 * one member receives the parsed data; registration pairs the wrapper with a module path, and the
 * callback moves that member into a new shared const table held by the global. The four
 * registrations are independent, so a callback replaces its own global and leaves the others as
 * they were.
 */
#include "config/server/military_tables.h"

#include "config/core/table_reader.h"

TableGlobal<CrossMilitaryTable> CrossMilitaryConfig{ServerModule(server_path::kCrossMilitaryConfig)};
TableGlobal<JungLingEquipTable> JungLingEquipCfg{ServerModule(server_path::kJungLingEquipCfg)};
TableGlobal<TitleAttrTable> TitleAttrCfg{ServerModule(server_path::kTitleAttrCfg)};
TableGlobal<BattleTurntableTable> BattleTurntableConfig{ServerModule(server_path::kBattleTurntableConfig)};

namespace {
// The member repeats the global's name: in the callback, f.CrossMilitaryConfig is the parsed table
// and the bare CrossMilitaryConfig is the global being replaced.
struct CrossMilitaryFile {
  CrossMilitaryTable CrossMilitaryConfig;
  FIELDS(CrossMilitaryConfig)
};
struct JungLingEquipFile {
  JungLingEquipTable JungLingEquipCfg;
  FIELDS(JungLingEquipCfg)
};
struct TitleAttrFile {
  TitleAttrTable TitleAttrCfg;
  FIELDS(TitleAttrCfg)
};
struct BattleTurntableFile {
  BattleTurntableTable BattleTurntableConfig;
  FIELDS(BattleTurntableConfig)
};
}  // namespace

void RegisterMilitaryTables(ModuleRegistry& registry) {
  RegisterGlobals<CrossMilitaryFile>(registry, ServerModule(server_path::kCrossMilitaryConfig),
                                     [](const std::string&, CrossMilitaryFile&& f) {
                                       CrossMilitaryConfig = std::make_shared<const CrossMilitaryTable>(std::move(f.CrossMilitaryConfig));
                                     });
  RegisterGlobals<JungLingEquipFile>(registry, ServerModule(server_path::kJungLingEquipCfg),
                                     [](const std::string&, JungLingEquipFile&& f) {
                                       JungLingEquipCfg = std::make_shared<const JungLingEquipTable>(std::move(f.JungLingEquipCfg));
                                     });
  RegisterGlobals<TitleAttrFile>(registry, ServerModule(server_path::kTitleAttrCfg), [](const std::string&, TitleAttrFile&& f) {
    // A named rvalue reference is an lvalue, so without std::move the whole row vector would be
    // copied.
    TitleAttrCfg = std::make_shared<const TitleAttrTable>(std::move(f.TitleAttrCfg));
  });
  RegisterGlobals<BattleTurntableFile>(registry, ServerModule(server_path::kBattleTurntableConfig),
                                       [](const std::string&, BattleTurntableFile&& f) {
                                         BattleTurntableConfig = std::make_shared<const BattleTurntableTable>(std::move(f.BattleTurntableConfig));
                                       });
}
