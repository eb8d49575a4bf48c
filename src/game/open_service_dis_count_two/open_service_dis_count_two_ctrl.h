#pragma once
#include "game/common/base_controller.h"

class OpenServiceDisCountTwoCtrl : public BaseController, public Singleton<OpenServiceDisCountTwoCtrl> {
 public:
  OpenServiceDisCountTwoCtrl();
};
