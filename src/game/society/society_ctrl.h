#pragma once
#include "game/common/base_controller.h"

class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl> {
 public:
  SocietyCtrl();
};
