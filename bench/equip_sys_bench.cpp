// The refinement controller's reminders over the shipped compose, strengthening, advance,
// awakening, demonizing and attach-soul tables and a bag of 300 records: after a whole bag list
// the eighteen reminders are recounted; a single item's change recounts only the compose tabs
// that consume it (with the strengthen and advance checks the bag handler always makes).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "bench_paths.h"
#include "config/core/module_registry.h"
#include "config/server/compose_tables.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/equip_refine_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// Measures how long the equipment reminders take to recount over a filled bag and one worn weapon.
// The constructor loads the tables, opens every function check, sets up the role, creates the data
// objects and the controller, and then fills the bag and the weapon slot. One benchmark runs every
// reminder by name through the reminder manager; the other calls the controller's bag handler for
// a single item. Both build their world before the timed loop.
struct Refinement {
  Refinement() : registry(bench_paths::AssetsDir()) {
    logging::SetConsoleLevel(LogLevel::Php);
    RegisterItemTables(registry);
    RegisterComposeTables(registry);
    RegisterEquipPosStrongTable(registry);
    RegisterEquipGrowthTables(registry);
    RegisterEquipRefineTables(registry);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      registry.Require(std::string(m));
    for (std::string_view m : {server_path::kEquipComposite, server_path::kEquipPosStrongConfig,
                               server_path::kAdvanceEquipConfig, server_path::kDemonizeEquipCfg,
                               server_path::kTCEquipAwakenConfig, server_path::kEquipPosFuMoConfig})
      registry.Require(ServerModule(m));
    // Answers yes for every name, so no opening condition checked through the view manager can cut
    // a recount short.
    views.RegisterCheckFunOpen([](const std::string&, std::optional<int>, bool) { return CanShowResult{true, ""}; });
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 120);
    items = std::make_unique<ItemData>();
    equip = std::make_unique<EquipData>();
    ctrl = std::make_unique<EquipSysCtrl>();
    // Compose materials, strengthening materials, the advance stone, pieces and a drug.
    const int kinds[] = {1322, 1323, 1332, 350, 351, 500, 3001, 4801, 4802, 107, 11011, 11021, 561, 2001, 604};
    std::vector<ItemRecord> list;
    // The 15 kinds repeat 20 times each, and since 15 and 4 share no factor, each kind's counts
    // run evenly through 1 to 4. Item 350, for instance, gets 4, 3, 2, 1 and so on, 50 pieces in
    // all.
    for (int i = 0; i < 300; ++i) {
      ItemRecord r;
      r.item_id = kinds[i % std::size(kinds)];
      r.num = 1 + i % 4;
      // Series 1000 to 1299 are unique and stay clear of the weapon's 5000; the indexes 0 to 299
      // fit the 400 grids set above.
      r.series = 1000 + i;
      r.index = i;
      list.push_back(r);
    }
    items->SetDataList(list);
    ItemRecord weapon;
    weapon.item_id = 11011;
    weapon.num = 1;
    weapon.series = 5000;
    equip->ChangeDataInGrid(weapon, EquipIndex::Weapon);
  }
  // The controller is released first, then the equipment and item data, all while the role,
  // reminders, views and tables are still alive.
  ~Refinement() {
    ctrl.reset();
    equip.reset();
    items.reset();
  }
  RuntimeCore core;
  ModuleRegistry registry;
  ViewManager views;
  RemindManager reminds;
  RoleData role;
  ThreeCountriesData three;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<EquipData> equip;
  std::unique_ptr<EquipSysCtrl> ctrl;
};

void BM_EighteenRemindersAfterABagList300(benchmark::State& state) {
  Refinement r;
  int lit = 0;
  for (auto _ : state) {
    // Cleared on each pass, so the counter reports the sum of one full recount, not a total that
    // grows with the iterations.
    lit = 0;
    for (const std::string& name : EquipSysCtrl::RemindNames()) lit += r.reminds.DoRemind(name);
    benchmark::DoNotOptimize(lit);
  }
  state.counters["lit"] = lit;
}
BENCHMARK(BM_EighteenRemindersAfterABagList300)->Unit(benchmark::kMicrosecond);

void BM_OneMaterialChange(benchmark::State& state) {
  Refinement r;
  // An untimed pass counts every reminder once, so the timed calls start from results already in
  // place, not from a first count.
  for (const std::string& name : EquipSysCtrl::RemindNames()) r.reminds.DoRemind(name);
  for (auto _ : state) r.ctrl->OnBagChange(ITEM_CHANGE_TYPE::CHANGE, 350);  // consumed by tab 1 alone
}
BENCHMARK(BM_OneMaterialChange)->Unit(benchmark::kMicrosecond);

}  // namespace
