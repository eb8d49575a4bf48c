/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/pets/pets_ctrl.h"

PetsCtrl::PetsCtrl() : Singleton(this, "[PetsCtrl] Attemp to create a singleton twice !") {}
