#include "game/hallow/hallow_ctrl.h"

HallowCtrl::HallowCtrl() : Singleton(this, "HallowCtrl") {}
