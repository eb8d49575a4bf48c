/*
 * Declares a single-instance controller that adds only a constructor to its bases.
 */
#pragma once
#include "game/common/base_controller.h"

class TianGongCtrl : public BaseController, public Singleton<TianGongCtrl> {
 public:
  TianGongCtrl();
};
