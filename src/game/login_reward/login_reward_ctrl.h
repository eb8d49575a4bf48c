/*
 * Ties the login-reward model to its controller, which creates it and owns it.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/login_reward/login_reward_data.h"

class LoginRewardCtrl : public BaseController, public Singleton<LoginRewardCtrl> {
 public:
  LoginRewardCtrl();
  std::unique_ptr<LoginRewardData> data = std::make_unique<LoginRewardData>();
};
