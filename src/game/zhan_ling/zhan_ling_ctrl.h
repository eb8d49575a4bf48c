#pragma once
#include "game/common/base_controller.h"

class ZhanLingCtrl : public BaseController, public Singleton<ZhanLingCtrl> {
 public:
  ZhanLingCtrl();
};
