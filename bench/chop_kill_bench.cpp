// The chop-kill controller over the shipped tables with its window closed: its reaction to a bag
// change (a star skill item, which recounts all three reminders, and another item, which
// recounts two), and an upgrade result of a kind without a reaction.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/log.h"
#include "bench_paths.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/server_paths.h"
#include "config/server/server_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/item_tables.h"
#include "game/bag/item_data.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "protocol/chop_kill_msg.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// Times single calls into the chop-kill controller against a world that is built afresh for each
// benchmark run, before the timed loop starts. The constructor loads the tables, gives the role
// its attributes, and only then creates the item data and the controller, which it fills with
// fixed starting values. Each benchmark then repeats one handler call with the same arguments, so
// state that a call leaves behind carries over to the next pass.
struct ChopKillWorld {
  ChopKillWorld() : registry(bench_paths::AssetsDir()) {
    logging::SetConsoleLevel(LogLevel::Php);
    RegisterItemTables(registry);
    RegisterServerTables(registry);
    RegisterFunOpenTables(registry);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      registry.Require(std::string(m));
    for (const char* m : {"Equip/EliminateConfig", "StarPalace/StarPalaceCfg", "DemonCfg/DemonCfg", "Equip/EquipValuation"})
      registry.Require(ServerModule(m));
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    role.SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
    role.SetAttr(OBJ_ATTR::ACTOR_COIN, 900000);
    role.SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 50000);
    role.SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 30000);
    // Held by pointer so that both come into being here, after the tables are required and the
    // role's attributes are set, not together with the plain members.
    items = std::make_unique<ItemData>();
    ctrl = std::make_unique<ChopKillCtrl>();
    SCXingGongInfo info;
    info.levelInfo = {29, 0};
    info.skillInfo = {1, 0, 2, 0};
    ctrl->GetData()->setXGInfo(info);
    ctrl->GetData()->SetLevel(20);
    ctrl->GetData()->setXMInfo(39);
  }
  // The controller goes before the item data, while the role, reminders, views and tables still
  // exist. Reverse member order gives the same sequence, so keep the fields and this body in step.
  ~ChopKillWorld() {
    ctrl.reset();
    items.reset();
  }
  RuntimeCore core;
  ModuleRegistry registry;
  ConfigManager config;
  ViewManager views;
  RemindManager reminds;
  RoleData role;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<ChopKillCtrl> ctrl;
};

void BM_ChopKillBagChangeStarSkillItem(benchmark::State& state) {
  ChopKillWorld w;
  // The handler is only told of an added item; this code puts no record of 5501 into the item
  // data.
  for (auto _ : state) w.ctrl->OnBagChange(ITEM_CHANGE_TYPE::ADD, 5501);
  benchmark::DoNotOptimize(w.reminds.GetRemind(RemindName::StarPalace));
}
BENCHMARK(BM_ChopKillBagChangeStarSkillItem)->Unit(benchmark::kMicrosecond);

void BM_ChopKillBagChangeOtherItem(benchmark::State& state) {
  ChopKillWorld w;
  for (auto _ : state) w.ctrl->OnBagChange(ITEM_CHANGE_TYPE::ADD, 500);
  benchmark::DoNotOptimize(w.reminds.GetRemind(RemindName::ChopKill));
}
BENCHMARK(BM_ChopKillBagChangeOtherItem)->Unit(benchmark::kMicrosecond);

void BM_ChopKillOpResultWithoutReaction(benchmark::State& state) {
  ChopKillWorld w;
  // Built once outside the loop, which keeps its construction out of a figure reported in
  // nanoseconds.
  const SCOpResult msg{4, 1};
  for (auto _ : state) w.ctrl->OnSCOpResult(msg);
}
BENCHMARK(BM_ChopKillOpResultWithoutReaction)->Unit(benchmark::kNanosecond);

}  // namespace
