/*
 * Declares a singleton controller that adds only a constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class TeleportCtrl : public BaseController, public Singleton<TeleportCtrl> {
 public:
  TeleportCtrl();
};
