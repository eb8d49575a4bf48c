#pragma once
#include "game/common/base_controller.h"

class ChopKillCtrl : public BaseController, public Singleton<ChopKillCtrl> {
 public:
  ChopKillCtrl();
};
