#include "game/best_fall/best_fall_ctrl.h"

BestFallCtrl::BestFallCtrl() : Singleton(this, "[BestFallCtrl] Attemp to create a singleton twice !") {}
