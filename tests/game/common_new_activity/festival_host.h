#pragma once
// The festival controller on a headless stage: the item popups' host (message sink, shipped
// layouts and texts, window manager, role), the reminder manager, the scene model, a stage with
// a UI layer, the hundred-server and treasure-hunt controllers, a recording window in place of
// the HUD, and the controller with its store over a copy of the shipped page kinds and a page
// table of the test's, which a test may fill before it makes the controller. The host window's
// flushes go to a recording window in its first name, unless the test keeps the real window
// (real_host_window). Its set-up is compiled once, in festival_host.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/core/config_global.h"
#include "core/render_unit.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/explore/explore_ctrl.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"

class FestivalHost : public ItemWindowHost {
 public:
  using T = CommonNewActivityData::CommonTabType;
  static inline const std::string kView1 = ViewName::CommonNewActivityView1;

  FestivalHost();
  ~FestivalHost() override;

  // Makes the controller over `kinds` and `pages` (once; a second call is a second construction).
  void MakeCtrl();
  // Gives host view `view` a page list: these page types at tabs 1, 2, ... (before MakeCtrl).
  void SetPageList(int view, const std::vector<int>& types);
  CommonNewActivityCtrl& ctrl() { return *ctrl_; }
  CommonNewActivityData& data() { return ctrl_->GetData(); }

  // The host window's flushes since the last call, as (key, value).
  std::vector<RecordingWindow::FlushCall> TakeHostFlushes();
  std::vector<std::string> TakeHostFlushKeys();
  int IconPosFlushes() const;
  // Syncs the server clock to `unix` in zone `zone_east` (seconds east of UTC).
  void SetServerClock(double unix, int zone_east = 8 * 3600);

  // The shipped kinds with each row passed through `edit` first (a test takes out the columns
  // its fixture columns stand in for).
  static FestivalPageKinds ShippedEdited(const std::function<void(int, FestivalPageKind&)>& edit);
  // The kinds the controller reads; a test fills fixture columns before MakeCtrl.
  FestivalPageKinds kinds = FestivalPageKinds::Shipped();
  // The host views' page table the stores read; a test fills it before MakeCtrl.
  std::shared_ptr<FestivalActCfg> pages = std::make_shared<FestivalActCfg>();
  // Whether the controller's own host window keeps its first name (else a recording window
  // takes it, to record the flushes).
  bool real_host_window = false;

 protected:
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RecordingWindow> host_window_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<HundRedActivityCtrl> hundred_;
  std::unique_ptr<ExploreCtrl> explore_;
  std::unique_ptr<CommonNewActivityCtrl> ctrl_;

 private:
  config_other::Period saved_trailer_;
};
