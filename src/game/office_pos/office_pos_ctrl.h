#pragma once
#include "game/common/base_controller.h"

class OfficePosCtrl : public BaseController, public Singleton<OfficePosCtrl> {
 public:
  OfficePosCtrl();
};
