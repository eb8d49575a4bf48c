#pragma once
// The hundred-server activity on a headless stage: the item popups' host (message sink, shipped
// layouts and texts, window manager, role, bag) with the reminder manager, a recording window in
// place of the HUD, the server clock at a fixed second with the message time unit of seconds,
// a small table of the test's and the controller with its real window.
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/hundred_ser_act_table.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "runtime/remind/remind_manager.h"

class HundRedHost : public ItemWindowHost {
 public:
  static constexpr double kNow = 1'700'000'000;
  // The type ids of the small table.
  enum : int32_t { kLogin = 31, kSurprise = 32, kConRecharge = 33, kRank = 34, kFashion = 35, kGiftShop = 36,
                   kBoss = 37, kXunbao = 38, kFlushMon = 39, kLottery = 40 };
  // The boss collection's needed items: row 1 needs one of each of kNeedA and kNeedB, row 2 two
  // of kNeedB, row 3 one of kNeedC.
  static constexpr int kNeedA = 23, kNeedB = 24, kNeedC = 301, kOther = 2552;

  HundRedHost();
  ~HundRedHost() override;

  static HundredSerActTable SmallTable();
  void SetTable(const HundredSerActTable& t);
  HundRedActivityCtrl& ctrl() { return *ctrl_; }
  HundRedActivityData& m() { return *ctrl_->data; }
  HundRedActivityView& w() { return *ctrl_->GetView(); }
  RecordingWindow& hud() { return *hud_; }
  int HudFlushes(const std::string& key) const;

  template <class Msg>
  void Push(const Msg& msg) {
    sink().Inject(msg);
    RunFrames(2);
  }
  static SCHunRedActState State(int state, int64_t end) {
    SCHunRedActState s;
    s.state = state;
    s.endTime = end;
    return s;
  }
  // Sets the bag to these (item id, count) stacks.
  void SetBag(const std::vector<std::pair<int, int>>& stacks);

 private:
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<HundRedActivityCtrl> ctrl_;
};
