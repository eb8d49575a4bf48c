/*
 * Declares a singleton controller that adds only a constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class InnerCtrl : public BaseController, public Singleton<InnerCtrl> {
 public:
  InnerCtrl();
};
