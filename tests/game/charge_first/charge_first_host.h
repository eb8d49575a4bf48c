#pragma once
// The first recharge on a headless stage: the item popups' host (message sink, shipped layouts
// and texts, window manager, role) with the reminder manager, the open-server day on a settable
// clock, the shipped first-recharge table and the controller with its two windows. The HUD is a
// recording window (its flushes by key) and the head bar's hooks record their calls; the windows
// the recharge buttons lead to are recording windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/first_charge_table.h"
#include "config/server/server_paths.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/function_icon_flag.h"
#include "game/common/view_def.h"
#include "protocol/charge_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

class ChargeFirstHost : public ItemWindowHost {
 public:
  static constexpr double kDay = 86400;
  static constexpr double kNow = 1'700'000'000;

  ChargeFirstHost() {
    RegisterFirstChargeTable(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kFirstChargeConfig)).is_loaded_mark());
    other_ = std::make_unique<OtherData>();
    SetOpenDays(1);
    remind_ = std::make_unique<RemindManager>();
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
    InstallHeadBar();
    ctrl_ = std::make_unique<ChargeFirstCtrl>();
    SetIconOpen(true);
    // What the icon bit's arrival did is not what the tests look at.
    head_calls.clear();
    hud_->flushes.clear();
  }
  ~ChargeFirstHost() override {
    ctrl_.reset();
    ChargeFirstCtrl::head_bar = {};
    hud_.reset();
    remind_.reset();
    other_.reset();
    FirstChargeConfig.reset();
  }

  ChargeFirstCtrl& ctrl() { return *ctrl_; }
  ChargeFirstData& data() { return ctrl_->GetData(); }
  RecordingWindow& hud() { return *hud_; }

  // The server has been open `days` days (the opening day is day 1); the clock at its middle.
  void SetOpenDays(int days) {
    open_days_ = days;
    TimeService::Instance->SyncServerTime(kNow);
    other_->SetOpenServerTime(kNow - (days - 1) * kDay);
  }
  int OpenDays() const { return open_days_; }
  void SetIconOpen(bool on) {
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG,
                        on ? int64_t{1} << static_cast<int>(FunctionIconFlag::FIFFirstCharge) : 0);
  }
  // The HUD flushes of that key so far.
  int HudFlushes(const std::string& key) const {
    int n = 0;
    for (const auto& f : hud_->flushes) n += f.key == key;
    return n;
  }
  // The server's information message, delivered as from the wire.
  void Push(const SCFirstChargeInformation& msg, int frames = 2) {
    sink().Inject(msg);
    RunFrames(frames);
  }
  // Recharged on open-server day `day` (today by default), with the claimed days' flag word.
  static SCFirstChargeInformation Recharged(int day, uint32_t claimed = 0) {
    SCFirstChargeInformation m;
    m.nChargeFlags = 1;
    m.nChargeOpenDay = day;
    m.nChargeIndexFlags = claimed;
    return m;
  }

  // The head bar hooks' calls, oldest first ("SetFirstChargeEffect 36", "RemoveEveryDayOnceCircle", ...).
  std::vector<std::string> head_calls;

 private:
  void InstallHeadBar() {
    ChargeFirstCtrl::HeadBarHooks& h = ChargeFirstCtrl::head_bar;
    auto rec = [this](std::string what) { head_calls.push_back(std::move(what)); };
    h.SetFirstChargeEffect = [rec](int id) { rec("SetFirstChargeEffect " + std::to_string(id)); };
    h.SetFirstChargeCircle = [rec](int id) { rec("SetFirstChargeCircle " + std::to_string(id)); };
    h.SetFirstChargeEveryDayOnceCircle = [rec](int id) { rec("SetFirstChargeEveryDayOnceCircle " + std::to_string(id)); };
    h.RemoveFirstChareEffect = [rec] { rec("RemoveFirstChareEffect"); };
    h.RemoveFirstChareCircle = [rec] { rec("RemoveFirstChareCircle"); };
    h.RemoveEveryDayOnceCircle = [rec] { rec("RemoveEveryDayOnceCircle"); };
    h.UpdateGuideIconPos = [rec] { rec("UpdateGuideIconPos"); };
  }

  std::unique_ptr<OtherData> other_;
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<ChargeFirstCtrl> ctrl_;
  int open_days_ = 1;
};
