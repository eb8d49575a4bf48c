/*
 * Declares a singleton controller that holds only its constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class ZodiacCtrl : public BaseController, public Singleton<ZodiacCtrl> {
 public:
  ZodiacCtrl();
};
