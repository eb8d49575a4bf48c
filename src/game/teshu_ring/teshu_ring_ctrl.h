/*
 * Declares a singleton controller that adds only a constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class SpecialRingCtrl : public BaseController, public Singleton<SpecialRingCtrl> {
 public:
  SpecialRingCtrl();
};
