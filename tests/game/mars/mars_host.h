#pragma once
// The host the companion window's tests build on: the HUD host over the shipped client, server
// and layout tables and the companion tables, the message sink, the bag and worn models, the
// controllers the window's gates and roads ask (cross king, sand city, function opening, guide,
// other) and the HUD. A fixture makes the controllers of its tab after these and resets them in
// its own destructor, before these go. Its set-up is compiled once, in mars_host.cpp.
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
#include "support/test_paths.h"

class MarsHost : public MainuiHost {
 protected:
  struct Options {
    const char* fun_open_rows = nullptr;  // when given, stands for the shipped function-opening table
    bool reload_texts = false;            // the texts again, through this registry
    bool std_items = false;               // the shipped item table
  };
  explicit MarsHost(Options o);
  ~MarsHost() override;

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
