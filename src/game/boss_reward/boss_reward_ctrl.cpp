#include "game/boss_reward/boss_reward_ctrl.h"

BossRewardCtrl::BossRewardCtrl() : Singleton(this, "[BossRewardCtrl] Attemp to create a singleton twice !") {}
