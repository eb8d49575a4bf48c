/*
 * Registers the login-reward controller as the single instance on construction.
 */
#include "game/login_reward/login_reward_ctrl.h"

LoginRewardCtrl::LoginRewardCtrl() : Singleton(this, "[LoginRewardCtrl]:Attempt to create singleton twice!") {}
