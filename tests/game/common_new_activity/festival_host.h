#pragma once
// The festival controller on a headless stage: the item popups' host (message sink, shipped
// layouts and texts, window manager, role), the reminder manager, the scene model, a stage with
// a UI layer, recording windows in place of the host window and the HUD, and the controller
// with its store over a copy of the shipped page kinds, which a test may give fixture columns
// before it makes the controller. Its set-up is compiled once, in festival_host.cpp.
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/core/config_global.h"
#include "core/render_unit.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"

class FestivalHost : public ItemWindowHost {
 public:
  using T = CommonNewActivityData::CommonTabType;
  static inline const std::string kView1 = ViewName::CommonNewActivityView1;

  FestivalHost();
  ~FestivalHost() override;

  // Makes the controller over `kinds` (once; a second call is a second construction).
  void MakeCtrl();
  CommonNewActivityCtrl& ctrl() { return *ctrl_; }
  CommonNewActivityData& data() { return ctrl_->GetData(); }

  // The host window's flushes since the last call, as (key, value).
  std::vector<RecordingWindow::FlushCall> TakeHostFlushes();
  std::vector<std::string> TakeHostFlushKeys();
  int IconPosFlushes() const;
  // Syncs the server clock to `unix` in zone `zone_east` (seconds east of UTC).
  void SetServerClock(double unix, int zone_east = 8 * 3600);

  // The kinds the controller reads; a test fills fixture columns before MakeCtrl.
  FestivalPageKinds kinds = FestivalPageKinds::Shipped();

 protected:
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RecordingWindow> host_window_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<CommonNewActivityCtrl> ctrl_;

 private:
  config_other::Period saved_trailer_;
};
