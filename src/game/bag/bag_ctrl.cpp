#include "game/bag/bag_ctrl.h"

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"

BagCtrl::BagCtrl()
    : Singleton(this, "[BagCtrl] Attemp to create a singleton twice !"), item_data_(std::make_unique<ItemData>()), equip_data_(std::make_unique<EquipData>()) {}

BagCtrl::~BagCtrl() {
  equip_data_.reset();
  item_data_.reset();
}
