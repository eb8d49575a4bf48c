#pragma once
#include "game/common/base_controller.h"

class EscortCtrl : public BaseController, public Singleton<EscortCtrl> {
 public:
  EscortCtrl();
};
