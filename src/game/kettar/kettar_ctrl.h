/*
 * Declares a controller reached through Singleton, adding only a constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class KettarCtrl : public BaseController, public Singleton<KettarCtrl> {
 public:
  KettarCtrl();
};
