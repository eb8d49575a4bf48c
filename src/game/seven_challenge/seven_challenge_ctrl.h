#pragma once
#include "game/common/base_controller.h"

class SevenChallengeCtrl : public BaseController, public Singleton<SevenChallengeCtrl> {
 public:
  SevenChallengeCtrl();
};
