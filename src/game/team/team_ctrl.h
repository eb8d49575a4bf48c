#pragma once
#include "game/common/base_controller.h"

class TeamCtrl : public BaseController, public Singleton<TeamCtrl> {
 public:
  TeamCtrl();
};
