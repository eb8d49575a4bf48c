#pragma once
#include "game/common/base_controller.h"

class BossBountyCtrl : public BaseController, public Singleton<BossBountyCtrl> {
 public:
  BossBountyCtrl();
};
