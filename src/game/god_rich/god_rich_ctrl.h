#pragma once
#include "game/common/base_controller.h"

class GodRichCtrl : public BaseController, public Singleton<GodRichCtrl> {
 public:
  GodRichCtrl();
};
