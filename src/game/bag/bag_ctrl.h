#pragma once
// BagCtrl: the bag's controller. It makes the bag item model first, then the worn-equipment
// model, and deletes them in reverse order.
#include <memory>

#include "game/common/base_controller.h"

class ItemData;
class EquipData;

class BagCtrl : public BaseController, public Singleton<BagCtrl> {
 public:
  BagCtrl();
  ~BagCtrl() override;

 private:
  std::unique_ptr<ItemData> item_data_;
  std::unique_ptr<EquipData> equip_data_;
};
