#include "game/time/time_ctrl.h"

TimeCtrl::TimeCtrl() : Singleton(this, "TimeCtrl") {}
