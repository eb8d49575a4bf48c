#include "game/task/task_ctrl.h"

#include "base/log.h"

TaskCtrl::TaskCtrl() : Singleton(this, "[TaskCtrl] Attemp to create a singleton twice !") {}

void TaskCtrl::DoEveryDayExp() {
  ++every_day_exp_calls;
  DebugLog("[TaskCtrl] DoEveryDayExp");
}
