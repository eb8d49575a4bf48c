// The boss card manual's model over the shipped item and manual tables.
//
// BM_BagScanFullBag520: the bag scan over a full bag of 520 records, 100 of them cards of the
// shipped manual (every slot's cards, some for locked slots, some better than the card on their
// slot, some only devourable), with the reminder's recount that ends it: what every card change
// in the bag and every info message costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/server/boss_manual_table.h"
#include "config/server/server_tables.h"
#include "config/tables/item_tables.h"
#include "game/bag/item_data.h"
#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_data.h"
#include "protocol/boss_illustrated_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "window_world.h"

namespace {

struct ManualWorld : WindowBenchWorld {
  RoleData role;
  RemindManager reminds;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<BossIllustratedCtrl> ctrl;
  bool loaded = false;

  ManualWorld() {
    UseManualClock();
    RegisterItemTables(registry);
    RegisterServerTables(registry);
    config = std::make_unique<ConfigManager>();
    loaded = registry.Require(std::string(table_path::kStdItems)).is_loaded_mark() &&
             registry.Require(ServerModule(server_path::kBossManualCfg)).is_loaded_mark() && BossManualCfg &&
             !BossManualCfg->ManualList.empty();
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 520);
    items = std::make_unique<ItemData>();
    ctrl = std::make_unique<BossIllustratedCtrl>();
  }
  ~ManualWorld() {
    ctrl.reset();
    items.reset();
  }
};

void BM_BagScanFullBag520(benchmark::State& state) {
  ManualWorld w;
  if (!w.loaded) {
    state.SkipWithError("the shipped tables did not load");
    return;
  }
  // The manual: the first slot of each group holds its purple card at level 5, the others are
  // locked.
  SCBossIllustratedInfo info;
  std::vector<int32_t> cards;
  for (const BossManualSlotRow& slot : BossManualCfg->ManualList) {
    cards.insert(cards.end(), slot.ActiveId.begin(), slot.ActiveId.end());
    if (slot.index != 1 || slot.ActiveId.size() < 2) continue;
    MsgBossIllustratedCard c;
    c.Group = slot.Group;
    c.index = slot.index;
    c.itemId = slot.ActiveId[1];
    c.nLevel = 5;
    c.nExp = 0;
    info.tBossList.push_back(c);
  }
  std::vector<int> others;
  for (const auto& [id, row] : *StdItems)
    if (row.type != ItemType::itIllstrated) others.push_back(id);
  std::vector<ItemRecord> bag;
  for (int i = 0; i < 520; ++i) {
    ItemRecord r;
    r.item_id = i % 26 < 5 ? cards[static_cast<size_t>(i) % cards.size()] : others[static_cast<size_t>(i * 7) % others.size()];
    r.num = 1;
    r.series = 1000 + i;
    r.index = i;
    bag.push_back(r);
  }
  w.items->SetDataList(bag);
  w.Frames(1);
  w.ctrl->data->SetActivateIllustratedData(info);
  size_t card_count = 0;
  for (auto _ : state) {
    w.ctrl->data->SetIllustratedByBag();
    card_count = w.ctrl->data->GetIllustratedByBag().size();
    benchmark::DoNotOptimize(card_count);
  }
  state.counters["cards"] = static_cast<double>(card_count);
  state.counters["marked"] = static_cast<double>(w.ctrl->data->GetRemindNum());
}
BENCHMARK(BM_BagScanFullBag520)->Unit(benchmark::kMicrosecond);

}  // namespace
