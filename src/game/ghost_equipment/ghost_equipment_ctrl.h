#pragma once
#include "game/common/base_controller.h"

class GhostEquipmentCtrl : public BaseController, public Singleton<GhostEquipmentCtrl> {
 public:
  GhostEquipmentCtrl();
};
