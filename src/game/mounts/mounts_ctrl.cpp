#include "game/mounts/mounts_ctrl.h"

MountsCtrl::MountsCtrl() : Singleton(this, "MountsCtrl") {}
