#pragma once
#include "game/common/base_controller.h"

class KFHDSpecialCtrl : public BaseController, public Singleton<KFHDSpecialCtrl> {
 public:
  KFHDSpecialCtrl();
};
