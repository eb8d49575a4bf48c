#pragma once
#include "game/common/base_controller.h"

class HangUpCtrl : public BaseController, public Singleton<HangUpCtrl> {
 public:
  HangUpCtrl();
};
