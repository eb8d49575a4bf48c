#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/god_equip/god_equip_data.h"

class GodEquipCtrl : public BaseController, public Singleton<GodEquipCtrl> {
 public:
  GodEquipCtrl();

 private:
  std::unique_ptr<GodEquipData> data_ = std::make_unique<GodEquipData>();
};
