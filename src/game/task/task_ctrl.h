#pragma once
#include "game/common/base_controller.h"

class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();
  // The daily experience action (the task feature runs it); counted here.
  void DoEveryDayExp();
  int every_day_exp_calls = 0;
};
