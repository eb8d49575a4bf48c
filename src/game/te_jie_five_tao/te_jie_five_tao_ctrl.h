#pragma once
#include "game/common/base_controller.h"

class TeJieFiveTaoCtrl : public BaseController, public Singleton<TeJieFiveTaoCtrl> {
 public:
  TeJieFiveTaoCtrl();
};
