#include "game/shape_shift/shape_shift_ctrl.h"

ShapeShiftCtrl::ShapeShiftCtrl() : Singleton(this, "ShapeShiftCtrl") {}
