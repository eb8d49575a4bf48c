#pragma once
#include "game/common/base_controller.h"

class SpringFestivalCtrl : public BaseController, public Singleton<SpringFestivalCtrl> {
 public:
  SpringFestivalCtrl();
};
