#pragma once
#include "game/common/base_controller.h"

class SysGiftCtrl : public BaseController, public Singleton<SysGiftCtrl> {
 public:
  SysGiftCtrl();
};
