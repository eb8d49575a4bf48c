#pragma once
#include "game/common/base_controller.h"

class TipsCtrl : public BaseController, public Singleton<TipsCtrl> {
 public:
  TipsCtrl();
};
