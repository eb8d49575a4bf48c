#pragma once
#include "game/common/base_controller.h"

class StrenfthFbCtrl : public BaseController, public Singleton<StrenfthFbCtrl> {
 public:
  StrenfthFbCtrl();
};
