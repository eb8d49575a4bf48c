#pragma once
#include "game/common/base_controller.h"

class OpenserviceCarnivalCtrl : public BaseController, public Singleton<OpenserviceCarnivalCtrl> {
 public:
  OpenserviceCarnivalCtrl();
};
