#include "game/medal/medal_ctrl.h"

MedalCtrl::MedalCtrl() : Singleton(this, "[MedalCtrl] Attemp to create a singleton twice !") {}
