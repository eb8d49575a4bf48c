/*
 * Declares a singleton controller with a constructor and no state added.
 */
#pragma once
#include "game/common/base_controller.h"

class WraithEquipCtrl : public BaseController, public Singleton<WraithEquipCtrl> {
 public:
  WraithEquipCtrl();
};
