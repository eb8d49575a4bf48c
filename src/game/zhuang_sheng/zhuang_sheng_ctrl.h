/*
 * Declares a singleton controller without data or handlers of its own.
 */
#pragma once
#include "game/common/base_controller.h"

class ZhuangShengCtrl : public BaseController, public Singleton<ZhuangShengCtrl> {
 public:
  ZhuangShengCtrl();
};
