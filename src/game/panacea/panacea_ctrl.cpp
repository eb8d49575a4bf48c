#include "game/panacea/panacea_ctrl.h"

PanaceaCtrl::PanaceaCtrl() : Singleton(this, "PanaceaCtrl") {}
