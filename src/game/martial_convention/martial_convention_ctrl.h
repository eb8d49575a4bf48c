#pragma once
#include "game/common/base_controller.h"

class MartialConventionCtrl : public BaseController, public Singleton<MartialConventionCtrl> {
 public:
  MartialConventionCtrl();
};
