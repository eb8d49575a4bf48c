/*
 * Creates the clothing model with the controller and releases it on destruction.
 */
#include "game/cloth/cloth_ctrl.h"

ClothCtrl::ClothCtrl() : Singleton(this, "[ClothCtrl] Attemp to create a singleton twice !") {
  data = std::make_unique<RoleClothData>();
}

ClothCtrl::~ClothCtrl() { data.reset(); }
