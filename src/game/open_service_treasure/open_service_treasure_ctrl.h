#pragma once
#include "game/common/base_controller.h"

class OpenServiceTreasureCtrl : public BaseController, public Singleton<OpenServiceTreasureCtrl> {
 public:
  OpenServiceTreasureCtrl();
};
