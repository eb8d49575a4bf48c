#pragma once
#include "game/common/base_controller.h"

class EquipmentCtrl : public BaseController, public Singleton<EquipmentCtrl> {
 public:
  EquipmentCtrl();
};
