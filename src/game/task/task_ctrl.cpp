#include "game/task/task_ctrl.h"

TaskCtrl::TaskCtrl() : Singleton(this, "TaskCtrl") {}
