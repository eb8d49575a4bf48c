#pragma once
#include "game/common/base_controller.h"

class LingLongExploreCtrl : public BaseController, public Singleton<LingLongExploreCtrl> {
 public:
  LingLongExploreCtrl();
};
