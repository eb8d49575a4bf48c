#pragma once
#include "game/common/base_controller.h"

class RefiningExpCtrl : public BaseController, public Singleton<RefiningExpCtrl> {
 public:
  RefiningExpCtrl();
};
