#include "game/hallow/hallow_ctrl.h"

HallowCtrl::HallowCtrl() : Singleton(this, "[HallowCtrl] Attempt to create a singleton twice !") {}
