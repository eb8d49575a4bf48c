#pragma once
#include "game/common/base_controller.h"

class GodShieldCtrl : public BaseController, public Singleton<GodShieldCtrl> {
 public:
  GodShieldCtrl();
};
