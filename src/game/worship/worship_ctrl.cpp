#include "game/worship/worship_ctrl.h"

WorshipCtrl::WorshipCtrl() : Singleton(this, "WorshipCtrl") {}
