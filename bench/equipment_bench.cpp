// The workshop controller's bag-change reaction, which runs on every coalesced bag change: with
// the workshop window registered and closed it is three keyed merges into the window's pending
// flushes and one cached item-config lookup (the changed item is no soul, so no recount).
#include <benchmark/benchmark.h>

#include <memory>

#include "base/log.h"
#include "config/tables/item_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

struct Workshop {
  Workshop() {
    logging::SetConsoleLevel(LogLevel::Php);
    ItemRowTable rows;
    ItemConfigRecord weapon;
    weapon.id = 11011;
    weapon.type = ItemType::itBaseEquip;
    weapon.nGodDemonType = 1;
    rows[weapon.id] = weapon;
    StdItems = std::make_shared<const ItemRowTable>(std::move(rows));
    items = std::make_unique<ItemData>();
    equip = std::make_unique<EquipData>();
    window = std::make_unique<XuiBaseView>(ViewName::Equipment);  // registered, never opened
    model = std::make_unique<EquipmentData>();
    ctrl = std::make_unique<EquipmentCtrl>();
  }
  ~Workshop() {
    ctrl.reset();
    model.reset();
    window->DeleteMe();
    window.reset();
    equip.reset();
    items.reset();
    StdItems.reset();
  }
  RuntimeCore core;
  ViewManager views;
  RemindManager reminds;
  RoleData role;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<EquipData> equip;
  std::unique_ptr<XuiBaseView> window;
  std::unique_ptr<EquipmentData> model;
  std::unique_ptr<EquipmentCtrl> ctrl;
};

void BM_OnBagChangeWindowClosed(benchmark::State& state) {
  Workshop w;
  w.items->GetItemConfig(11011);  // the bag model has cached it by the time a change is reported
  for (auto _ : state) w.ctrl->OnBagChange(ITEM_CHANGE_TYPE::ADD, 11011, 3, 1001, 0);
}
BENCHMARK(BM_OnBagChangeWindowClosed);

}  // namespace
