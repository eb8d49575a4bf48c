#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/ghost_equipment/ghost_equipment_data.h"

class GhostEquipmentCtrl : public BaseController, public Singleton<GhostEquipmentCtrl> {
 public:
  GhostEquipmentCtrl();
  // Opens the ghost equipment recovery window at that page.
  void OpenRecovery(int page_index);
  std::unique_ptr<GhostEquipmentData> data = std::make_unique<GhostEquipmentData>();
};
