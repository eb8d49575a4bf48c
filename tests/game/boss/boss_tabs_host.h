#pragma once
// The host of the boss window's tab tests: the workshop host with the further tables, the
// scene list and map tables loaded, the connection up, the server clock set, every function
// allowed by the gate and a level-99 role. Each fixture adds its own tables and controllers.
#include <optional>
#include <string>

#include "../equipment/equipment_host.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/tables/further_tables.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"
#include "support/sink_net.h"

class BossTabsHost : public EquipmentHost {
 protected:
  BossTabsHost() {
    RegisterFurtherTables(registry_);
    RegisterConfigCoreModules(registry_);
    RegisterSceneModules(registry_);
    registry_.Require("scripts/config/config_map");
    net_.Connect();
    Step(0);
    TimeService::Instance->SyncServerTime(1700000000);
    ViewManager::Instance->RegisterCheckFunOpen(
        [](const std::string&, std::optional<int>, bool) { return CanShowResult{true, ""}; });
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 99);
  }
  SinkNet net_;
};
