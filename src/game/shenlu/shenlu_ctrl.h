/*
 * Declares a controller with no state, messages or model of its own.
 */
#pragma once
#include "game/common/base_controller.h"

class ShenluCtrl : public BaseController, public Singleton<ShenluCtrl> {
 public:
  ShenluCtrl();
};
