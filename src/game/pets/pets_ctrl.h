/*
 * Declares a singleton controller that adds only a constructor to its bases.
 */
#pragma once
#include "game/common/base_controller.h"

class PetsCtrl : public BaseController, public Singleton<PetsCtrl> {
 public:
  PetsCtrl();
};
