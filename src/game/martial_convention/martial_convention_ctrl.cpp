#include "game/martial_convention/martial_convention_ctrl.h"

MartialConventionCtrl::MartialConventionCtrl()
    : Singleton(this, "[MartialConventionCtrl] Attemp to create a singleton twice !") {}
