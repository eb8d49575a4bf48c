#pragma once
// ContinuRechargeCtrl: the continuous recharge activity's controller: the model, the window (view
// name ContinuRechargeView), the state message, the close timer and the reminder. The server
// decides every day's state; the client shows them and sends the claims.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/continu_recharge/continu_recharge_data.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/timer_quest.h"

struct SCContinuReChargeInfo;
class ContinuRechargeView;

namespace RemindName {
inline constexpr const char* ContinuRechargeView = "ContinuRechargeView";
}  // namespace RemindName

namespace RemindGroupName {
// The group of the HUD's continuous-recharge icon.
inline constexpr const char* ContinuRechargeGroup = "ContinuRechargeGroup";
}  // namespace RemindGroupName

class ContinuRechargeCtrl : public BaseController, public Singleton<ContinuRechargeCtrl> {
 public:
  ContinuRechargeCtrl();
  ~ContinuRechargeCtrl() override;

  void OnContinuReChargeInfo(const SCContinuReChargeInfo& msg);
  static void OnCSReqContinuRechargeInfo();
  static void OnCSReqContinuRechargeDraw(int grade_index = 0, int day_index = 0);

  // Time is left and some day of some grade is not claimed yet; false before any info. The
  // gate's answer for the window, so it decides the HUD icon too.
  bool GetContinuRechargeIconOpen() const;
  // 1 while any grade of the table has a claimable day, else 0.
  int GetContinuRechargeRemindNum() const;
  // The window's current grade (1 while it has none).
  int GetCurGrade() const;
  bool IsCloseTimerRunning() const { return GlobalTimerQuest::IsPending(close_timer_); }

  ContinuRechargeView* GetView() const { return view_.get(); }
  std::unique_ptr<ContinuRechargeData> data;

 private:
  void UpdateCloseTimer();
  std::unique_ptr<ContinuRechargeView> view_;
  QuestHandle close_timer_ = 0;
  FunOpenCheck fun_open_check_{ViewName::ContinuRechargeView, [this] { return GetContinuRechargeIconOpen(); }};
};
