/*
 * Declares a singleton controller that adds nothing but its constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class TreasurestoreTipCtrl : public BaseController, public Singleton<TreasurestoreTipCtrl> {
 public:
  TreasurestoreTipCtrl();
};
