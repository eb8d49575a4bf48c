/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/reach_reward/reach_reward_ctrl.h"

ReachRewardCtrl::ReachRewardCtrl() : Singleton(this, "[ReachRewardCtrl] Attemp to create a singleton twice !") {}
