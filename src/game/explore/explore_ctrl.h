#pragma once
#include "game/common/base_controller.h"

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl> {
 public:
  ExploreCtrl();
};
