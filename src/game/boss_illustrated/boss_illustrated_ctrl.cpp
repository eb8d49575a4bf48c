#include "game/boss_illustrated/boss_illustrated_ctrl.h"

BossIllustratedCtrl::BossIllustratedCtrl()
    : Singleton(this, "[BossIllustratedCtrl]:Attempt to create singleton twice!") {}
