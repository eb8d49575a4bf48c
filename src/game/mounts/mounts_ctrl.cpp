#include "game/mounts/mounts_ctrl.h"

MountsCtrl::MountsCtrl() : Singleton(this, "[MountsCtrl] Attemp to create a singleton twice !") {}
