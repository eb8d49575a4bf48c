#pragma once
#include "game/common/base_controller.h"

class OpenServiceDisCountCtrl : public BaseController, public Singleton<OpenServiceDisCountCtrl> {
 public:
  OpenServiceDisCountCtrl();
};
