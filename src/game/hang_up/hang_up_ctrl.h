#pragma once
// HangUpCtrl: the idle hang-up's controller. It sends the start, stop, preview and take
// requests and keeps the server's answers in its model; the feature has no reminder.
#include <memory>

#include "game/common/base_controller.h"
#include "game/hang_up/hang_up_data.h"

class HangUpCtrl : public BaseController, public Singleton<HangUpCtrl> {
 public:
  HangUpCtrl();
  ~HangUpCtrl() override;

  // CSStartHangUp with the chosen area's position (from 1) in the area table.
  static void StartHangUp(int area);
  static void StopHangUp();
  static void ShowRewardHangUp();
  static void GetRewardHangUp();

  void OnSCStartHangUp(const SCStartHangUp& msg);
  void OnSCStopHangUp(const SCStopHangUp& msg);
  void OnSCShowRewadHangUp(const SCShowRewadHangUp& msg);
  void OnSCGetRewadHangUp(const SCGetRewadHangUp& msg);
  void OnSCGetLoginHangUp(const SCGetLoginHangUp& msg);

  std::unique_ptr<HangUpData> data = std::make_unique<HangUpData>();
};
