#include "game/cloth/cloth_ctrl.h"

ClothCtrl::ClothCtrl() : Singleton(this, "[ClothCtrl] Attemp to create a singleton twice !") {}
