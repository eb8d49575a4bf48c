#include "game/heaven_treasure/heaven_treasure_ctrl.h"

HeavenTreasureCtrl::HeavenTreasureCtrl()
    : Singleton(this, "[HeavenTreasureCtrl] Attemp to create a singleton twice !") {}
