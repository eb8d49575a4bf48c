#pragma once
#include "game/common/base_controller.h"

class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 public:
  RoleCtrl();
};
