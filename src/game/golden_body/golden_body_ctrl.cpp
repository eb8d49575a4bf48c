#include "game/golden_body/golden_body_ctrl.h"

GoldenBodyCtrl::GoldenBodyCtrl() : Singleton(this, "GoldenBodyCtrl") {}
