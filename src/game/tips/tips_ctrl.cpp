#include "game/tips/tips_ctrl.h"

#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"

TipsCtrl::TipsCtrl() : Singleton(this, "[TipsCtrl] Attemp to create a singleton twice !") {}

void TipsCtrl::UseItem(int handle_type, const ItemRecord& record) {
  if (handle_type == EquipTip::HANDLE_USE) BagCtrl::SendUseItem(record.series);
}
