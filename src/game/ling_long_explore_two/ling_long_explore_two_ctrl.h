#pragma once
#include "game/common/base_controller.h"

class LingLongExploreTwoCtrl : public BaseController, public Singleton<LingLongExploreTwoCtrl> {
 public:
  LingLongExploreTwoCtrl();
};
