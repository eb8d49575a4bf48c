#pragma once
#include "game/common/base_controller.h"

class LevelGiftCtrl : public BaseController, public Singleton<LevelGiftCtrl> {
 public:
  LevelGiftCtrl();
};
