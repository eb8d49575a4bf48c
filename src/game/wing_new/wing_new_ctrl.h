/*
 * Declares a singleton controller that holds no data of its own.
 */
#pragma once
#include "game/common/base_controller.h"

class WingNewCtrl : public BaseController, public Singleton<WingNewCtrl> {
 public:
  WingNewCtrl();
};
