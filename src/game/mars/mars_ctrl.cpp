#include "game/mars/mars_ctrl.h"

MarsCtrl::MarsCtrl() : Singleton(this, "[MarsCtrl] Attemp to create a singleton twice !") {}
