/*
 * Sets up the controller's singleton and does nothing more.
 */
#include "game/special_ring/special_ring_ctrl.h"

SpecialRingCtrl::SpecialRingCtrl() : Singleton(this, "SpecialRingCtrl") {}
