#pragma once
// A headless stage with the render core on it: the stage set up over the platform test host's
// core scene, the map owner and the map file reader. Tests of the particle system make their
// own system.
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/gamemap_helper.h"
#include "core/map_data.h"
#include "core/render_unit.h"
#include "runtime/event_types.h"
#include "support/platform_host.h"
#include "support/test_paths.h"

class CoreHost : public PlatformTestHost {
 public:
  CoreHost() {
    setenv("CLIENT_ASSETS_DIR", test_paths::AssetsDir(), 1);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();  // ui() of the platform host is gone from here on
    map_handler_ = std::make_unique<GameMapHelper>(stage_.get());
    map_data_ = std::make_unique<MapData>();
  }
  ~CoreHost() override {
    map_data_.reset();
    map_handler_.reset();
    stage_.reset();
  }
  RenderUnit& stage() { return *stage_; }
  GameMapHelper& maps() { return *map_handler_; }
  MapData& map_data() { return *map_data_; }

 private:
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<GameMapHelper> map_handler_;
  std::unique_ptr<MapData> map_data_;
};

// Collects events while alive.
class EventLog {
 public:
  ~EventLog() {
    for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  }
  template <class... A, class Fn>
  void On(const EventId<A...>& ev, Fn fn) {
    handles_.push_back(GlobalEventSystem::Bind(ev, std::move(fn)));
  }
  std::vector<std::string> seen;

 private:
  std::vector<EventHandle> handles_;
};
