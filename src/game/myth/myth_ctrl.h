#pragma once
#include "game/common/base_controller.h"

class MythCtrl : public BaseController, public Singleton<MythCtrl> {
 public:
  MythCtrl();
};
