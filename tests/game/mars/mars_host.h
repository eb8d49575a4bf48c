#pragma once
// The host the companion window's tests build on: the HUD host over the shipped client, server
// and layout tables and the companion tables, the message sink, the bag and worn models, the
// controllers the window's gates and roads ask (cross king, sand city, function opening, guide,
// other) and the HUD. A fixture makes the controllers of its tab after these and resets them in
// its own destructor, before these go.
#include <memory>
#include <string>
#include <string_view>

#include "../mainui/mainui_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/companion_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_modules.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "support/table_rows.h"
#include "support/test_paths.h"

class MarsHost : public MainuiHost {
 protected:
  struct Options {
    const char* fun_open_rows = nullptr;  // when given, stands for the shipped function-opening table
    bool reload_texts = false;            // the texts again, through this registry
    bool std_items = false;               // the shipped item table
  };
  explicit MarsHost(Options o) : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
    RegisterClientTables(*registry_);
    RegisterServerTables(*registry_);
    RegisterUiLayoutModules(*registry_);
    if (o.fun_open_rows) {
      const std::string text = o.fun_open_rows;
      registry_->Register(std::string(table_path::kAutoFolder) + std::string(table_path::kFunOpen),
                          [text](const ModuleSource&, std::string&) {
                            return ModuleValue::Table(std::make_shared<const FunOpenTable>(RowsFromJson<FunOpenTable>(text)));
                          });
    }
    config_ = std::make_unique<ConfigManager>();
    for (std::string_view p : kCompanionModules) registry_->Require(ServerModule(p));
    if (o.reload_texts) LoadAllTextModules();
    if (o.std_items) registry_->Require(std::string(table_path::kStdItems));
    ConnectSink();
    items_ = std::make_unique<ItemData>();
    equips_ = std::make_unique<EquipData>();
    cross_ = std::make_unique<CrossKingBattleCtrl>();
    sand_ = std::make_unique<SandCitySupplyCtrl>();
    fun_open_ = std::make_unique<FunOpen>();
    BuildHud();
    guide_ = std::make_unique<GuideCtrl>();
    other_ = std::make_unique<OtherCtrl>();
  }
  ~MarsHost() override {
    other_.reset();
    guide_.reset();
    fun_open_.reset();
    config_.reset();
    sand_.reset();
    cross_.reset();
    equips_.reset();
    items_.reset();
    PetConfig.reset();
    PetExerciseBodyConfig.reset();
    PetSkillConfig.reset();
    HolyBeastSysConfig.reset();
    DivineForceCfg.reset();
    WarriorSpiritConfig.reset();
  }

  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equips_;
  std::unique_ptr<CrossKingBattleCtrl> cross_;
  std::unique_ptr<SandCitySupplyCtrl> sand_;
  std::unique_ptr<FunOpen> fun_open_;
  std::unique_ptr<GuideCtrl> guide_;
  std::unique_ptr<OtherCtrl> other_;
};
