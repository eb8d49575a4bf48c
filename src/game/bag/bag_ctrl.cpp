#include "game/bag/bag_ctrl.h"

BagCtrl::BagCtrl() : Singleton(this, "[BagCtrl] Attemp to create a singleton twice !") {}
