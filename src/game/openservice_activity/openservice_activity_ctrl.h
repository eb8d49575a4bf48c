#pragma once
#include "game/common/base_controller.h"

class OpenserviceActivityCtrl : public BaseController, public Singleton<OpenserviceActivityCtrl> {
 public:
  OpenserviceActivityCtrl();
};
