#include "game/boss/boss_ctrl.h"

BossCtrl::BossCtrl() : Singleton(this, "[BossCtrl]:Attempt to create singleton twice!") {}
