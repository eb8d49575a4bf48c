#pragma once
#include "game/common/base_controller.h"

class FeiShengGiftCtrl : public BaseController, public Singleton<FeiShengGiftCtrl> {
 public:
  FeiShengGiftCtrl();
};
