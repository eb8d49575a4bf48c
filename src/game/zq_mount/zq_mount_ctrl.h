#pragma once
#include "game/common/base_controller.h"

class ZQMountCtrl : public BaseController, public Singleton<ZQMountCtrl> {
 public:
  ZQMountCtrl();
};
