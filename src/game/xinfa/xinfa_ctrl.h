#pragma once
#include "game/common/base_controller.h"

class XinfaCtrl : public BaseController, public Singleton<XinfaCtrl> {
 public:
  XinfaCtrl();
};
