#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

class EquipmentData;

// EquipmentCtrl: the equipment workshop's controller; it owns the workshop model and announces
// every change of the role's level (OtherEventType::EQUIP_COMPOSE), which the compose hints
// answer.
class EquipmentCtrl : public BaseController, public Singleton<EquipmentCtrl> {
 public:
  EquipmentCtrl();
  ~EquipmentCtrl() override;

  // CSMaterialyCompose: composes `count` times the recipe at (type, suit, position).
  static void SendCommonCompose(int type, int suit, int pos, int count);

 private:
  std::unique_ptr<EquipmentData> data_;
  std::shared_ptr<RoleData::AttrChangeFn> level_change_;
};
