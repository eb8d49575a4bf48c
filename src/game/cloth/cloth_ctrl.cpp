#include "game/cloth/cloth_ctrl.h"

ClothCtrl::ClothCtrl() : Singleton(this, "ClothCtrl") {}
