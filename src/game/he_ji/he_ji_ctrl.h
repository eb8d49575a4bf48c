#pragma once
#include "game/common/base_controller.h"

class HeJiCtrl : public BaseController, public Singleton<HeJiCtrl> {
 public:
  HeJiCtrl();
};
