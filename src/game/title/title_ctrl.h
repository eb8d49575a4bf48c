/*
 * A singleton controller with no state or actions beyond its bases.
 */
#pragma once
#include "game/common/base_controller.h"

class TitleCtrl : public BaseController, public Singleton<TitleCtrl> {
 public:
  TitleCtrl();
};
