#include "game/fabao_gift/fabao_gift_ctrl.h"

FabaoGiftCtrl::FabaoGiftCtrl() : Singleton(this, "[FabaoGiftCtrl]:Attempt to create singleton twice!") {}
