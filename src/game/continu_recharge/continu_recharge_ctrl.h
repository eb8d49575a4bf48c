#pragma once
#include "game/common/base_controller.h"
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ContinuRechargeCtrl : public BaseController, public Singleton<ContinuRechargeCtrl> {
 public:
  ContinuRechargeCtrl();
  // The activity's close time has not come and some grade-and-day award is not drawn.
  bool GetContinuRechargeIconOpen() const;

  double close_time = 0;          // frame clock at the last info plus the seconds it had left
  std::vector<bool> award_drawn;  // by grade and day

 private:
  FunOpenCheck fun_open_check_{ViewName::ContinuRechargeView, [this] { return GetContinuRechargeIconOpen(); }};
};
