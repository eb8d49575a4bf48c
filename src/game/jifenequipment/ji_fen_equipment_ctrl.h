#pragma once
#include "game/common/base_controller.h"

class JiFenEquipmentCtrl : public BaseController, public Singleton<JiFenEquipmentCtrl> {
 public:
  JiFenEquipmentCtrl();
};
