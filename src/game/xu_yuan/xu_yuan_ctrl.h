/*
 * Declares a singleton controller that adds no state or handlers.
 */
#pragma once
#include "game/common/base_controller.h"

class XuYuanCtrl : public BaseController, public Singleton<XuYuanCtrl> {
 public:
  XuYuanCtrl();
};
