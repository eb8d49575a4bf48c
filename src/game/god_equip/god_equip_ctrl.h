#pragma once
#include "game/common/base_controller.h"

class GodEquipCtrl : public BaseController, public Singleton<GodEquipCtrl> {
 public:
  GodEquipCtrl();
};
