#pragma once
#include "game/common/base_controller.h"

class MultiGuaJiCtrl : public BaseController, public Singleton<MultiGuaJiCtrl> {
 public:
  MultiGuaJiCtrl();
};
