#pragma once
#include "game/common/base_controller.h"

class FeiShengCtrl : public BaseController, public Singleton<FeiShengCtrl> {
 public:
  FeiShengCtrl();
};
