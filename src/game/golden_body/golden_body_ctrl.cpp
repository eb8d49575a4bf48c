#include "game/golden_body/golden_body_ctrl.h"

GoldenBodyCtrl::GoldenBodyCtrl() : Singleton(this, "[GoldenBodyCtrl] Attemp to create a singleton twice !") {}
