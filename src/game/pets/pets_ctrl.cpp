#include "game/pets/pets_ctrl.h"

PetsCtrl::PetsCtrl() : Singleton(this, "PetsCtrl") {}
