#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"

CrossKillBossCtrl::CrossKillBossCtrl() : Singleton(this, "[CrossKillBossCtrl]:Attempt to create singleton twice!") {}
