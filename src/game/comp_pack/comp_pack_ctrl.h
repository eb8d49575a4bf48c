#pragma once
#include "game/common/base_controller.h"

class CompPackCtrl : public BaseController, public Singleton<CompPackCtrl> {
 public:
  CompPackCtrl();
};
