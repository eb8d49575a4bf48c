#include "game/be_god_cloth/be_god_cloth_ctrl.h"

BeGodClothCtrl::BeGodClothCtrl() : Singleton(this, "[BeGodClothCtrl]:Attempt to create singleton twice!") {}
