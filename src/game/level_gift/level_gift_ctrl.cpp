#include "game/level_gift/level_gift_ctrl.h"

LevelGiftCtrl::LevelGiftCtrl() : Singleton(this, "[LevelGiftCtrl] Attemp to create a singleton twice !") {}
