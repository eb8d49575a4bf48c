#pragma once
#include "game/common/base_controller.h"

class GuanWeiCtrl : public BaseController, public Singleton<GuanWeiCtrl> {
 public:
  GuanWeiCtrl();
};
