#pragma once
// The map controller over the message sink: the shipped scene tables and map table through the
// configuration loader, the shipped texts, the window manager with recorders under the map
// window's and the revelry window's names, the notices, the current scene, the bag (item 34 and
// 602 rows of the bag fixture), the boss model and the open-server clock.
#include <memory>
#include <string>
#include <vector>

#include "../bag/bag_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/tables/client_tables.h"
#include "core/map_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/map/map_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "protocol/map_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"
#include "support/net_host.h"
#include "support/text_tables_host.h"
#include "support/test_paths.h"

// Records closes besides the flush keys.
class CloseRecorder : public FlushRecorder {
 public:
  using FlushRecorder::FlushRecorder;
  void Close() override { ++closes; }
  void Flush(int, const std::string& key, const ViewValue& value) override {
    keys.push_back(key);
    values.push_back(value);
  }
  int closes = 0;
  std::vector<ViewValue> values;
};

class MapHost : public NetHost {
 public:
  MapHost() : registry_(test_paths::AssetsDir()) {
    ConnectSink();
    RegisterConfigCoreModules(registry_);
    RegisterSceneModules(registry_);
    RegisterClientTables(registry_);
    registry_.Require("scripts/config/config_map");
    config_ = std::make_unique<ConfigManager>();
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    BagHost::InstallTables(BagHost::Fixture());
    items_ = std::make_unique<ItemData>();
    boss_ = std::make_unique<BossCtrl>();
    ctrl_ = std::make_unique<MapCtrl>();
    // Registered after the map window object, so the recorder stands in for it.
    map_window = std::make_unique<CloseRecorder>(ViewName::Map);
    revelry_window = std::make_unique<CloseRecorder>(ViewName::ServerRevelryAct);
  }
  ~MapHost() override {
    revelry_window.reset();
    map_window.reset();
    ctrl_.reset();
    boss_.reset();
    items_.reset();
    role_.reset();
    views_.reset();
    config_.reset();
  }

  MapCtrl& ctrl() { return *ctrl_; }
  MapData& data() { return *ctrl_->map_data; }
  BossData& boss() { return *boss_->data; }
  ItemData& items() { return *items_; }
  // The role is in scene id from now on.
  void InScene(int id) { scene_.ChangeScene(id, 0, ""); }
  template <class... T>
  void Receive(const T&... msgs) {
    (sink().Inject(msgs), ...);
    Step(kFrameSeconds);
  }
  std::vector<std::string> Notices() { return sys_.service().GetShownTexts(); }
  // The server clock on open-server day `day` (the server opened at a midnight of its zone).
  void OnOpenServerDay(int day) {
    const double open = TimeService::Instance->ServerDayStart(1'700'000'000);
    other_.SetOpenServerTime(open);
    TimeService::Instance->SyncServerTime(open + (day - 1) * 86400.0 + 3600);
  }

  std::unique_ptr<CloseRecorder> map_window, revelry_window;

 protected:
  TextTablesHost texts_;
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  Scene scene_;
  SystemHint hint_;
  SysMsgCtrl sys_;
  OtherData other_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<BossCtrl> boss_;
  std::unique_ptr<MapCtrl> ctrl_;
};
