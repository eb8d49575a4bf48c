#include "game/medal/medal_ctrl.h"

MedalCtrl::MedalCtrl() : Singleton(this, "MedalCtrl") {}
