#pragma once
#include "game/common/base_controller.h"

class HolyAwakenCtrl : public BaseController, public Singleton<HolyAwakenCtrl> {
 public:
  HolyAwakenCtrl();
};
