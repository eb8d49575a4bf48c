/*
 * Declares a singleton controller that adds nothing but its constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class WorshipCtrl : public BaseController, public Singleton<WorshipCtrl> {
 public:
  WorshipCtrl();
};
