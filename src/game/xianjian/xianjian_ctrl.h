#pragma once
#include "game/common/base_controller.h"

class XianjianCtrl : public BaseController, public Singleton<XianjianCtrl> {
 public:
  XianjianCtrl();
};
