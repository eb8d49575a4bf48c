#include "game/perload/perload_ctrl.h"

PerloadCtrl::PerloadCtrl() : Singleton(this, "[PerloadCtrl] Attemp to create a singleton twice !") {}
