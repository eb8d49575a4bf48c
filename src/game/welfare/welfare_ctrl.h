/*
 * Declares a singleton controller that adds a constructor and nothing else.
 */
#pragma once
#include "game/common/base_controller.h"

class WelfareCtrl : public BaseController, public Singleton<WelfareCtrl> {
 public:
  WelfareCtrl();
};
