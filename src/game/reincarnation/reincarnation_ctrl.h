#pragma once
#include "game/common/base_controller.h"

class ReincarnationCtrl : public BaseController, public Singleton<ReincarnationCtrl> {
 public:
  ReincarnationCtrl();
};
