#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/equip_star/equip_star_data.h"

class EquipStarCtrl : public BaseController, public Singleton<EquipStarCtrl> {
 public:
  EquipStarCtrl();
  ~EquipStarCtrl() override;

  std::unique_ptr<EquipStarData> data;
};
