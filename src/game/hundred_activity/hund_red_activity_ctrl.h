#pragma once
#include "game/common/base_controller.h"

class HundRedActivityCtrl : public BaseController, public Singleton<HundRedActivityCtrl> {
 public:
  HundRedActivityCtrl();
};
