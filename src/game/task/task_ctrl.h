#pragma once
#include "game/common/base_controller.h"

class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();
};
