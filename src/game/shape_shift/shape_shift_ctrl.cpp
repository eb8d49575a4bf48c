#include "game/shape_shift/shape_shift_ctrl.h"

ShapeShiftCtrl::ShapeShiftCtrl() : Singleton(this, "[ShapeShiftCtrl] Attemp to create a singleton twice !") {}
