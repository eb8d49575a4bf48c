#pragma once
#include "game/common/base_controller.h"

class GuideCtrl : public BaseController, public Singleton<GuideCtrl> {
 public:
  GuideCtrl();
};
