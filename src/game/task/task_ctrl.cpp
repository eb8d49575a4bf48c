#include "game/task/task_ctrl.h"

TaskCtrl::TaskCtrl() : Singleton(this, "[TaskCtrl] Attemp to create a singleton twice !") {}
