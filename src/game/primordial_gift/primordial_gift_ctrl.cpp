/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/primordial_gift/primordial_gift_ctrl.h"

PrimordialGiftCtrl::PrimordialGiftCtrl()
    : Singleton(this, "[PrimordialGiftCtrl] Attemp to create a singleton twice !") {}
