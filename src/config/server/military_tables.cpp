#include "config/server/military_tables.h"

#include "config/core/table_reader.h"

TableGlobal<CrossMilitaryTable> CrossMilitaryConfig{ServerModule(server_path::kCrossMilitaryConfig)};
TableGlobal<JungLingEquipTable> JungLingEquipCfg{ServerModule(server_path::kJungLingEquipCfg)};
TableGlobal<BattleTurntableTable> BattleTurntableConfig{ServerModule(server_path::kBattleTurntableConfig)};

namespace {
struct CrossMilitaryFile {
  CrossMilitaryTable CrossMilitaryConfig;
  FIELDS(CrossMilitaryConfig)
};
struct JungLingEquipFile {
  JungLingEquipTable JungLingEquipCfg;
  FIELDS(JungLingEquipCfg)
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
  RegisterGlobals<BattleTurntableFile>(registry, ServerModule(server_path::kBattleTurntableConfig),
                                       [](const std::string&, BattleTurntableFile&& f) {
                                         BattleTurntableConfig = std::make_shared<const BattleTurntableTable>(std::move(f.BattleTurntableConfig));
                                       });
}
