#include "game/myth/myth_ctrl.h"

MythCtrl::MythCtrl() : Singleton(this, "MythCtrl") {}
