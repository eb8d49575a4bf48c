#include "game/time/time_ctrl.h"

TimeCtrl::TimeCtrl() : Singleton(this, "[TimeCtrl] Attemp to create a singleton twice !") {}
