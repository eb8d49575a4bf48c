#pragma once
#include "game/common/base_controller.h"

class HelpCtrl : public BaseController, public Singleton<HelpCtrl> {
 public:
  HelpCtrl();
};
