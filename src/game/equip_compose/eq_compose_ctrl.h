#pragma once
#include "game/common/base_controller.h"

class EqComposeCtrl : public BaseController, public Singleton<EqComposeCtrl> {
 public:
  EqComposeCtrl();
};
