#pragma once
#include "game/common/base_controller.h"

class YueLingCtrl : public BaseController, public Singleton<YueLingCtrl> {
 public:
  YueLingCtrl();
};
