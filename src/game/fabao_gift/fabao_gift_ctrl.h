#pragma once
#include "game/common/base_controller.h"

class FabaoGiftCtrl : public BaseController, public Singleton<FabaoGiftCtrl> {
 public:
  FabaoGiftCtrl();
};
