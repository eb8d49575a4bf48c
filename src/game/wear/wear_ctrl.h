/*
 * Declares a singleton controller with no members beyond its constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class WearCtrl : public BaseController, public Singleton<WearCtrl> {
 public:
  WearCtrl();
};
