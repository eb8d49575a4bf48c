#include "game/inner/inner_ctrl.h"

InnerCtrl::InnerCtrl() : Singleton(this, "InnerCtrl") {}
