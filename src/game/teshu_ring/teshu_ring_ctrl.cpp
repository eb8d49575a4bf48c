/*
 * Hands the instance to its singleton base with a duplicate message.
 */
#include "game/teshu_ring/teshu_ring_ctrl.h"

SpecialRingCtrl::SpecialRingCtrl() : Singleton(this, "[SpecialRingCtrl] Attemp to create a singleton twice !") {}
