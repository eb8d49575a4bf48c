#pragma once
#include <memory>

#include "game/common/base_controller.h"

class EquipmentData;

// EquipmentCtrl: the equipment workshop's controller; it owns the workshop model.
class EquipmentCtrl : public BaseController, public Singleton<EquipmentCtrl> {
 public:
  EquipmentCtrl();
  ~EquipmentCtrl() override;

 private:
  std::unique_ptr<EquipmentData> data_;
};
