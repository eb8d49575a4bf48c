#pragma once
#include "game/common/base_controller.h"

class OtherCtrl : public BaseController, public Singleton<OtherCtrl> {
 public:
  OtherCtrl();
};
