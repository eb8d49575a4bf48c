#include "game/myth/myth_ctrl.h"

MythCtrl::MythCtrl() : Singleton(this, "[MythCtrl] Attemp to create a singleton twice !") {}
