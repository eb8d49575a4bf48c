#pragma once
#include "game/common/base_controller.h"

class ChangeProfressionCtrl : public BaseController, public Singleton<ChangeProfressionCtrl> {
 public:
  ChangeProfressionCtrl();
};
