#pragma once
#include "game/common/base_controller.h"

class EquipSysCtrl : public BaseController, public Singleton<EquipSysCtrl> {
 public:
  EquipSysCtrl();
};
