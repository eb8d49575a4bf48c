#pragma once
#include "game/common/base_controller.h"

class SwTaskCtrl : public BaseController, public Singleton<SwTaskCtrl> {
 public:
  SwTaskCtrl();
};
