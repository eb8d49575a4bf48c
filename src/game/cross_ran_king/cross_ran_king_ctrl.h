#pragma once
#include "game/common/base_controller.h"

class CrossRanKingCtrl : public BaseController, public Singleton<CrossRanKingCtrl> {
 public:
  CrossRanKingCtrl();
};
