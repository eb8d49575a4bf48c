/*
 * Declares a singleton controller that adds only a constructor to its bases.
 */
#pragma once
#include "game/common/base_controller.h"

class PanaceaCtrl : public BaseController, public Singleton<PanaceaCtrl> {
 public:
  PanaceaCtrl();
};
