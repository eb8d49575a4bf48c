#pragma once
#include "game/common/base_controller.h"

class OpenServiceGrowUpGiftCtrl : public BaseController, public Singleton<OpenServiceGrowUpGiftCtrl> {
 public:
  OpenServiceGrowUpGiftCtrl();
};
