#pragma once
#include "game/common/base_controller.h"

class ExploreRuneCtrl : public BaseController, public Singleton<ExploreRuneCtrl> {
 public:
  ExploreRuneCtrl();
};
