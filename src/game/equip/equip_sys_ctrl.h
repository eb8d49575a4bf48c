#pragma once
// EquipSysCtrl: the refinement controller. It makes the workshop's one model (EquipmentData) in
// its constructor, keeps it in data_compose and destroys it with itself; the workshop and the
// compose screens reach the model through EquipmentData::Instance.
#include <memory>

#include "game/common/base_controller.h"

class EquipmentData;

class EquipSysCtrl : public BaseController, public Singleton<EquipSysCtrl> {
 public:
  EquipSysCtrl();
  ~EquipSysCtrl() override;

  EquipmentData* GetEquipmentData() const { return data_compose.get(); }

 private:
  std::unique_ptr<EquipmentData> data_compose;
};
