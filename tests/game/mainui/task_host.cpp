// The task host's set-up and teardown, compiled once for the task tests (see task_host.h).
#include "task_host.h"

#include "config/core/config_manager.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/bag/item_data.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/sw_task/sw_task_ctrl.h"
#include "game/team/team_ctrl.h"
#include "runtime/models/move_cache.h"
#include "runtime/ui/system_hint.h"
#include "support/test_paths.h"

// Loads the map config and makes the controllers the tracker calls, while the destructor puts back
// the globals that tests replace. The teleport table is saved in the initializer list, before any
// module is registered. The controllers are members, so they are still alive while the
// destructor's body runs and go afterwards, the last declared first.
TaskHost::TaskHost() : MainuiHost(true, false, true), registry_(test_paths::AssetsDir()), saved_tele_(NpcTeleSceneIdList) {
  RegisterConfigCoreModules(registry_);
  RegisterSceneModules(registry_);
  registry_.Require("scripts/config/config_map");
  config_ = std::make_unique<ConfigManager>();
  ConnectSink();
  hint_ = std::make_unique<SystemHint>();
  items_ = std::make_unique<ItemData>();
  task_ = std::make_unique<TaskCtrl>();
  sw_ = std::make_unique<SwTaskCtrl>();
  team_ = std::make_unique<TeamCtrl>();
  guaji_ = std::make_unique<RecGuaji>();
  map_ = std::make_unique<MapCtrl>();
  fuben_ = std::make_unique<FubenCtrl>();
  gift_ = std::make_unique<HeavenGoodGiftCtrl>();
  achieve_ = std::make_unique<AchieveCtrl>();
  king_ = std::make_unique<CrossKingBattleCtrl>();
  preview_ = std::make_unique<FuncOpenPreviewCtrl>();
  // Both caches are static, so whatever an earlier test left in them would otherwise reach this
  // one.
  MoveCache::Reset();
  GuajiCache::Reset();
}
TaskHost::~TaskHost() {
  TaskData::special_quests.clear();
  taskOpenConfig.reset();
  SpecialMainTaskCfg.reset();
  EscortConfig.reset();
  NpcTeleSceneIdList = saved_tele_;
  MoveCache::Reset();
}

// These accessors are defined here because the header only forward-declares the controllers and
// models they go through.
SwTaskData& TaskHost::sw() { return *SwTaskData::Instance; }
HeavenGoodGiftData& TaskHost::gift() { return *gift_->data; }
AchieveData& TaskHost::achieve() { return *achieve_->data; }
