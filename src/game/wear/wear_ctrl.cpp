#include "game/wear/wear_ctrl.h"

WearCtrl::WearCtrl() : Singleton(this, "WearCtrl") {}
