#pragma once
#include "game/common/base_controller.h"

class PrimordialGiftCtrl : public BaseController, public Singleton<PrimordialGiftCtrl> {
 public:
  PrimordialGiftCtrl();
};
