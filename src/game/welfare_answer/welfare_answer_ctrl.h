/*
 * Declares a singleton controller whose one added member is its constructor.
 */
#pragma once
#include "game/common/base_controller.h"

class WelfareAnswerCtrl : public BaseController, public Singleton<WelfareAnswerCtrl> {
 public:
  WelfareAnswerCtrl();
};
