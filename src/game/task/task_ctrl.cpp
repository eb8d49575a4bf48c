#include "game/task/task_ctrl.h"

#include "base/log.h"

TaskCtrl::TaskCtrl() : Singleton(this, "[TaskCtrl] Attemp to create a singleton twice !") {}

void TaskCtrl::SendNpcTalkReq(int64_t obj_id, const std::string& param) {
  Log("[TaskCtrl] SendNpcTalkReq ", obj_id, " \"", param, "\"");
}
