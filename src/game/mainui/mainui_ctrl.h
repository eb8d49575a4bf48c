#pragma once
#include "game/common/base_controller.h"

class MainuiCtrl : public BaseController, public Singleton<MainuiCtrl> {
 public:
  MainuiCtrl();
};
