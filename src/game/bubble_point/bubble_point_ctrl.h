#pragma once
#include "game/common/base_controller.h"

class BubblePointCtrl : public BaseController, public Singleton<BubblePointCtrl> {
 public:
  BubblePointCtrl();
};
