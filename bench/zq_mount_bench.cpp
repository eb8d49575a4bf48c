// The current mount window's upgrade tab after a bag change of a watched item, headless, with the
// real controller, model and window over a fixture of 48 skins (ten levels each, one cost item
// per skin): the ZQMount recount over the whole list, the merged flush of the tab, and the grid
// fill with every cell's dot and the right panel, as one frame. Every list lookup evaluates the
// whole list afresh, so this is where that cost shows.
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
#include "config/server/mount_tables.h"
#include "config/tables/item_tables.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/zq_mount/zq_mount_view.h"
#include "platform/host/image_source.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "protocol/mounts_msg.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kSkins = 48;
constexpr int kFirstSkin = 101;
constexpr int kFirstItem = 7101;

struct UpgradeTabWorld : WindowBenchWorld {
  SystemHint hint;
  ItemTipService tips;
  DescTipService desc;
  RoleData role;
  RemindManager reminds;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<MountsCtrl> mounts;
  std::unique_ptr<ZQMountCtrl> ctrl;

  UpgradeTabWorld() {
    config = std::make_unique<ConfigManager>();
    // 48 skins of ten levels, each paid with its own item, all shown.
    ItemRowTable item_rows;
    RideConfigTable rides;
    NeedShowRideAppearTable order;
    for (int i = 0; i < kSkins; ++i) {
      RideConfigRow r;
      r.id = kFirstSkin + i;
      r.shape = 21;
      r.showIcon = kFirstItem + i;
      r.isIllusion = true;
      r.belongToLevel = 1;
      for (int k = 1; k <= 10; ++k)
        r.Level.push_back(RideLevelRow{{ConsumeEntry{0, kFirstItem + i, k}}, {{5, 100 * k}, {49, -6 * k}}});
      rides.push_back(r);
      order.push_back(r.id);
      ItemConfigRecord item;
      item.id = kFirstItem + i;
      item.name = "幻化丹";
      item.icon = item.id;
      item_rows[item.id] = item;
    }
    RideConfig = std::make_shared<const RideConfigTable>(std::move(rides));
    NeedShowRideAppear = std::make_shared<const NeedShowRideAppearTable>(std::move(order));
    StdItems = std::make_shared<const ItemRowTable>(std::move(item_rows));
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 200);
    items = std::make_unique<ItemData>();
    mounts = std::make_unique<MountsCtrl>();
    ctrl = std::make_unique<ZQMountCtrl>();
    std::vector<ItemRecord> bag;
    for (int i = 0; i < kSkins; ++i) {
      ItemRecord r;
      r.item_id = kFirstItem + i;
      r.num = 2;
      r.series = 5000 + i;
      r.index = i;
      bag.push_back(r);
    }
    items->SetDataList(bag);
    SCMagicMountsInfo info;
    info.magicData.emplace();
    for (int i = 0; i < kSkins; i += 2) info.magicData->push_back({kFirstSkin + i, 1 + i % 9, -1});
    ctrl->OnMagicMountsInfo(info);
    ZQMountView& v = *ctrl->GetView();
    v.is_async_load = false;
    v.Open(TabIndex::zq_mount);
    Frames(3);
  }
  ~UpgradeTabWorld() {
    ctrl.reset();
    mounts.reset();
    items.reset();
    RideConfig.reset();
    NeedShowRideAppear.reset();
    StdItems.reset();
  }
};

void BM_UpgradeTabAfterAWatchedItemChange(benchmark::State& state) {
  UpgradeTabWorld w;
  ZQMountView& v = *w.ctrl->GetView();
  if (!v.IsLoadedIndex(TabIndex::zq_mount) || !v.GetMountGrid()) {
    state.SkipWithError("the upgrade tab was not built");
    return;
  }
  int64_t num = 2;
  for (auto _ : state) {
    num = num == 2 ? 3 : 2;
    w.items->BagItemNumChange(5000 + 7, num);
    w.Frames(1);
  }
}
BENCHMARK(BM_UpgradeTabAfterAWatchedItemChange)->Unit(benchmark::kMicrosecond);

// The frame alone, for the difference.
void BM_UpgradeTabIdleFrame(benchmark::State& state) {
  UpgradeTabWorld w;
  for (auto _ : state) w.Frames(1);
}
BENCHMARK(BM_UpgradeTabIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
