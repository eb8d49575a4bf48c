#pragma once
#include "game/common/base_controller.h"

class LoginCrossCtrl : public BaseController, public Singleton<LoginCrossCtrl> {
 public:
  LoginCrossCtrl();
};
