#pragma once
#include "game/common/base_controller.h"

class LoginRewardCtrl : public BaseController, public Singleton<LoginRewardCtrl> {
 public:
  LoginRewardCtrl();
};
