#pragma once
#include "game/common/base_controller.h"

class ChangeNameGiftCtrl : public BaseController, public Singleton<ChangeNameGiftCtrl> {
 public:
  ChangeNameGiftCtrl();
};
