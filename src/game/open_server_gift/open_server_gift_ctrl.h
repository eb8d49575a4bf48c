/*
 * Declares a singleton controller that adds only its constructor to its bases.
 */
#pragma once
#include "game/common/base_controller.h"

class OpenServerGiftCtrl : public BaseController, public Singleton<OpenServerGiftCtrl> {
 public:
  OpenServerGiftCtrl();
};
