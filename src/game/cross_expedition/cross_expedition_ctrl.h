#pragma once
#include "game/common/base_controller.h"

class CrossExpeditionCtrl : public BaseController, public Singleton<CrossExpeditionCtrl> {
 public:
  CrossExpeditionCtrl();
};
