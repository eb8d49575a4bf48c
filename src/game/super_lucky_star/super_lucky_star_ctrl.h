#pragma once
#include "game/common/base_controller.h"

class SuperLuckyStarCtrl : public BaseController, public Singleton<SuperLuckyStarCtrl> {
 public:
  SuperLuckyStarCtrl();
};
