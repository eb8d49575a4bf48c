#pragma once
#include <cstdint>
#include <string>

#include "game/common/base_controller.h"

class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();
  // Asks the server to talk to the NPC object (param: the talk's option, "" for the first). The
  // task messages come with the task tracker; until then the request is only logged.
  void SendNpcTalkReq(int64_t obj_id, const std::string& param = "");
};
