/*
 * A single-instance controller type with no state or handlers of its own.
 */
#pragma once
#include "game/common/base_controller.h"

class TianYuLordsCtrl : public BaseController, public Singleton<TianYuLordsCtrl> {
 public:
  TianYuLordsCtrl();
};
