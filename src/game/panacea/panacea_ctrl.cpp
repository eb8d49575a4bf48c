/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/panacea/panacea_ctrl.h"

PanaceaCtrl::PanaceaCtrl() : Singleton(this, "[PanaceaCtrl] Attemp to create a singleton twice !") {}
