#pragma once
#include "game/common/base_controller.h"

class EquipStarCtrl : public BaseController, public Singleton<EquipStarCtrl> {
 public:
  EquipStarCtrl();
};
