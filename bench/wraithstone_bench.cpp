// The workshop's gem tab after a bag change of a gem, headless, over the shipped item, gem and
// layout tables: the bag grid's redraw from its own listener (60 gems sorted by id), then the
// workshop's "all" flush of the tab (the eight holes with their texts, arrows and dots, the
// chain texts, the eleven positions with their reminders), and the gem reminder's recount.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/settings.h"
#include "bench_paths.h"
#include "window_world.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/server/diamond_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/item_tables.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/wraithstone_tab.h"
#include "game/tower_battle/tower_battle_data.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "platform/host/image_source.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Shipped gems of the eight kinds, levels 1 to 3.
constexpr int kGems[] = {4240, 4241, 4242, 4245, 4246, 4247, 4250, 4251, 4252, 4255, 4256, 4257,
                         4260, 4261, 4262, 4265, 4266, 4267, 7674, 7675, 7676, 7682, 7683, 7684};

struct GemTabWorld : WindowBenchWorld {
  SystemHint hint;
  ItemTipService tips;
  DescTipService desc;
  RoleData role;
  TowerBattleData tower;
  RemindManager reminds;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<EquipData> equip;
  std::unique_ptr<EquipmentData> model;
  std::unique_ptr<EquipmentCtrl> ctrl;
  std::unique_ptr<WraithstoneCtrl> gems;

  GemTabWorld() {
    RegisterItemTables(registry);
    RegisterDiamondTable(registry);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      registry.Require(std::string(m));
    registry.Require(ServerModule(server_path::kDiamondConfig));
    config = std::make_unique<ConfigManager>();
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 200);
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
    items = std::make_unique<ItemData>();
    equip = std::make_unique<EquipData>();
    model = std::make_unique<EquipmentData>();
    ctrl = std::make_unique<EquipmentCtrl>();
    gems = std::make_unique<WraithstoneCtrl>();
    // 60 gems in the bag, and every position with gems in four holes.
    std::vector<ItemRecord> bag;
    for (int i = 0; i < 60; ++i) {
      ItemRecord r;
      r.item_id = kGems[i % std::size(kGems)];
      r.num = 1;
      r.series = 5000 + i;
      r.index = i;
      bag.push_back(r);
    }
    items->SetDataList(bag);
    SCGetWraithstonList list;
    for (int location = 0; location < 11; ++location)
      list.wraithston_list.push_back({location, {4241, 4246, 0, 4256, 0, 4266, 0, 0}, 8});
    gems->OnWraithstonListInfo(list);
    EquipmentView& v = *ctrl->GetView();
    v.is_async_load = false;
    v.Open(TabIndex::equipment_wraithstone);
    Frames(3);
  }
  ~GemTabWorld() {
    gems.reset();
    ctrl.reset();
    model.reset();
    equip.reset();
    items.reset();
  }
};

void BM_GemTabRedrawAfterAGemChange(benchmark::State& state) {
  GemTabWorld w;
  const WraithStoneTab* tab = w.ctrl->GetView()->GetStoneTab();
  if (!tab || tab->equip_cell_list.size() != 11 || tab->wraithstone_cell_list.size() != 8) {
    state.SkipWithError("the gem tab was not built");
    return;
  }
  const int redraws = tab->bag_redraws;
  const int delivered = w.ctrl->GetView()->GetTabDelivery(TabIndex::equipment_wraithstone)->count;
  for (auto _ : state) {
    w.items->NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, 4241);
    w.Frames(1);
  }
  state.counters["bag_redraws"] = static_cast<double>(tab->bag_redraws - redraws) / static_cast<double>(state.iterations());
  state.counters["tab_flushes"] =
      static_cast<double>(w.ctrl->GetView()->GetTabDelivery(TabIndex::equipment_wraithstone)->count - delivered) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_GemTabRedrawAfterAGemChange)->Unit(benchmark::kMicrosecond);

// The frame alone, for the difference.
void BM_GemTabIdleFrame(benchmark::State& state) {
  GemTabWorld w;
  for (auto _ : state) w.Frames(1);
}
BENCHMARK(BM_GemTabIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
