#pragma once
// The merged-server celebration on a headless stage: the item popups' host (message sink,
// shipped layouts and texts, window manager, role, bag) with the reminder manager, the server's
// clock and merge time on the manual clock, the shipped celebration tables (a test may put a
// small library of its own in place of one), a recording HUD, the treasure hunt's controller
// and the celebration's controller with its window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../common_road/item_window_host.h"
#include "config/core/config_manager.h"
#include "config/server/combine_act_tables.h"
#include "config/server/server_paths.h"
#include "game/explore/explore_ctrl.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_tehui_view.h"
#include "game/merge_server/merge_server_view.h"
#include "protocol/merge_server_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

class MergeServerHost : public ItemWindowHost {
 public:
  static constexpr int64_t kDay = 86400;
  // A server midnight in the server's zone (UTC+8): 2023-11-14 16:00 UTC.
  static constexpr int64_t kMidnight = 1'699'977'600;

  MergeServerHost() {
    TimeService::Instance->SetServerZoneOffset(8 * 3600);
    RegisterCombineActTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kCombineActConfig)).is_loaded_mark());
    EXPECT_TRUE(registry().Require(std::string(table_path::kOpenServerShowRole)).is_loaded_mark());
    other_ = std::make_unique<OtherData>();
    remind_ = std::make_unique<RemindManager>();
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
    explore_ = std::make_unique<ExploreCtrl>();
    ctrl_ = std::make_unique<MergeServerCtrl>();
    SetMergedDay(2, 12 * 3600);
  }
  ~MergeServerHost() override {
    ctrl_.reset();
    explore_.reset();
    hud_.reset();
    remind_.reset();
    other_.reset();
    CombineActConfig.reset();
    OpenServerShowRole.reset();
  }

  MergeServerCtrl& ctrl() { return *ctrl_; }
  MergeServerData& data() { return *ctrl_->data; }
  MergeServerView& view() { return *ctrl_->GetView(); }
  RecordingWindow& hud() { return *hud_; }

  // The server on merged day `day` (0: never merged) at `second` of its day.
  void SetMergedDay(int day, int64_t second) {
    const int64_t now = kMidnight + 10 * kDay + second;
    TimeService::Instance->SyncServerTime(static_cast<double>(now));
    other_->SetCombindServerTime(day > 0 ? static_cast<double>(kMidnight + (10 - day + 1) * kDay + 60) : 0);
  }
  void Push(const SCCombineActInfo& msg, int frames = 2) {
    sink().Inject(msg);
    RunFrames(frames);
  }
  // Every section as a server on the celebration would send it.
  static SCCombineActInfo AllSections(int32_t server_count = 2) {
    SCCombineActInfo m;
    m.serverCount = server_count;
    CombineActSections& s = m.info_list;
    s.LoginGift = 0;
    s.DailyRecharge = CombineDailyRechargeInfo{0, 0};
    s.LimitShop = CombineLimitShopInfo{0, {{1, 0, 11}, {2, 0, 12}}};
    s.RechargeRank = CombineRechargeRankInfo{{{"a", 900, 1, 0}}, 900, 1};
    s.TeHuiGift = std::vector<int32_t>{0, 0, 0};
    s.BossJizi = 0;
    s.FlushMon = 7;
    return m;
  }
  int Remind(const char* name) { return RemindManager::Instance->GetRemind(name); }

 private:
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<ExploreCtrl> explore_;
  std::unique_ptr<MergeServerCtrl> ctrl_;
};
