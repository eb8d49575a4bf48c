#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"

BossKillActivityCtrl::BossKillActivityCtrl()
    : Singleton(this, "[BossKillActivityCtrl] Attemp to create a singleton twice !") {}
