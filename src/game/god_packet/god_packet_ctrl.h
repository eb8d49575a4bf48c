#pragma once
#include "game/common/base_controller.h"

class GodPacketCtrl : public BaseController, public Singleton<GodPacketCtrl> {
 public:
  GodPacketCtrl();
};
