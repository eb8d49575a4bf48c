#pragma once
// The function-opening gate on a headless stage: the managers and models it reads (role, server
// days, time service with a settable server zone, texts, reminders, windows), the message layer
// over a sink, a small opening table in place of the shipped one, a recording HUD window and a
// recording tab bar. Its set-up is compiled once, in fun_open_host.cpp.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/tables/client_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/server/server_tables.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/guide/fun_open.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"
#include "support/platform_host.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"

// Rows for the gate's cases. Tab numbers: equipment_qianghua 2, boss_personal 3, the two mount
// tabs 2 and 3.
inline constexpr const char* kFunOpenFixture = R"({"funopen_list": {
  "Equipment": {"view_name": "Equipment", "ui_type": 1, "trigger_param": 1050, "trigger_click_level": 1050},
  "equipment_qianghua": {"view_name": "Equipment", "ui_type": 2, "index": "equipment_qianghua", "tab_param": 1,
                         "trigger_param": 60},
  "Boss": {"view_name": "Boss", "ui_type": 1, "trigger_param": 50, "open_day": 3, "trigger_click_level": 55},
  "boss_personal": {"view_name": "Boss", "ui_type": 2, "index": "boss_personal", "tab_param": 1, "trigger_param": 2050},
  "Society": {"view_name": "Society", "ui_type": 1, "trigger_param": 30, "trigger_click_level": 3001},
  "Weekend": {"view_name": "WeekendActivityView", "ui_type": 1, "trigger_param": 1, "open_week": [0]},
  "DirectBuyView": {"view_name": "DirectBuyView", "ui_type": 1, "trigger_param": 1, "totalCharge": "98"},
  "Merged": {"view_name": "CrossArenaView", "ui_type": 1, "trigger_param": 1, "merge_day": 3},
  "LoginReward": {"view_name": "LoginReward", "ui_type": 1, "trigger_param": 10},
  "ActiveDegree": {"view_name": "ActiveDegree", "ui_type": 1, "trigger_param": 20},
  "Hallow": {"view_name": "Hallow", "ui_type": 1, "trigger_param": 1050},
  "mounts_qianghua_view": {"view_name": "MountsView", "ui_type": 2, "index": "mounts_qianghua_view", "tab_param": 1,
                           "trigger_param": 80},
  "mounts_decompose_view": {"view_name": "MountsView", "ui_type": 2, "index": "mounts_decompose_view",
                            "tab_param": 2, "trigger_param": 100},
  "CommonNewActivityView30": {"view_name": "CommonNewActivityView30", "ui_type": 1, "trigger_param": 50,
                              "trigger_click_level": 1},
  "BadTab": {"view_name": "Broken", "ui_type": 2, "index": "no_such_tab", "trigger_param": 1},
  "BadWeek": {"view_name": "Week7", "ui_type": 1, "trigger_param": 1, "open_week": [7]}
}})";

// A window without layout that records what reaches OnFlush.
class FlushRecorder : public XuiBaseView {
 public:
  explicit FlushRecorder(std::string name);
  ~FlushRecorder() override;
  std::vector<std::string> keys;

 protected:
  void OnFlush(const XuiFlushParam& param, int) override;
};

// A tab bar that records the visibility the window manager gives its tabs.
class RecordingTabbar : public FunTabbar {
 public:
  explicit RecordingTabbar(std::vector<int> tabs) : tabs_(std::move(tabs)) {}
  std::vector<int> GetFunTabIndexes() const override { return tabs_; }
  void SetToggleVisible(int tab, bool visible) override { calls.emplace_back(tab, visible); }
  std::vector<std::pair<int, bool>> calls;

 private:
  std::vector<int> tabs_;
};

class FunOpenHost : public PlatformTestHost {
 public:
  static constexpr double kSaturdayNoonUtc = 1700308800;  // 2023-11-18 12:00 UTC, a Saturday

  explicit FunOpenHost(const char* fixture = kFunOpenFixture);
  ~FunOpenHost() override;

  FunOpen& gate() {
    if (!gate_) gate_ = std::make_unique<FunOpen>();
    return *gate_;
  }
  void Role(int circle, int level) {
    role_->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
    role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
  }
  // The server has been open for `open_days` days and merged for `merge_days` (0: never), at a
  // Saturday noon UTC.
  void SetServerDays(int open_days, int merge_days, double now = kSaturdayNoonUtc) {
    TimeService::Instance->SyncServerTime(now);
    other_->SetOpenServerTime(now - (open_days - 1) * 86400.0);
    other_->SetCombindServerTime(merge_days > 0 ? now - (merge_days - 1) * 86400.0 : 0);
  }
  // The HUD's deliveries of "icon_pos" since the last call, after the frame that delivers them.
  size_t IconPosFlushes();
  RoleData& role() { return *role_; }
  RemindManager& reminds() { return *reminds_; }
  MessageSink& sink() { return *sink_; }

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SinkNet> wire_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<GameVoManager> vo_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<NodeCleaner> cleaner_;
  std::unique_ptr<TextTablesHost> texts_;
  std::unique_ptr<FlushRecorder> hud_;
  std::unique_ptr<FunOpen> gate_;
};
