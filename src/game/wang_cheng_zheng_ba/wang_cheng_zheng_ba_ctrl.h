/*
 * Declares a singleton controller with a constructor and no state added.
 */
#pragma once
#include "game/common/base_controller.h"

class WangChengZhengBaCtrl : public BaseController, public Singleton<WangChengZhengBaCtrl> {
 public:
  WangChengZhengBaCtrl();
};
