#include "game/guan_wei/guan_wei_data.h"

#include "config/tables/item_config.h"
#include "game/bag/equip_data.h"

bool GuanWeiData::SetItemEquip(int32_t slot, int32_t item_id) {
  if (slot < 0) return false;
  if (static_cast<size_t>(slot) < guan_yin_zb_.size()) guan_yin_zb_[static_cast<size_t>(slot)] = item_id;
  return true;
}

std::map<int, SiShengEquip> GuanWeiData::GetSiShengEquipList(int equip_type, int) const {
  std::map<int, SiShengEquip> out;
  if (equip_type != ItemType::itHeJiItem) return out;
  for (int slot = EquipGuanWeiTypeIndex::itHeJiPos1; slot <= EquipGuanWeiTypeIndex::itHeJiPos8; ++slot) {
    const int32_t id = static_cast<size_t>(slot) < guan_yin_zb_.size() ? guan_yin_zb_[static_cast<size_t>(slot)] : 0;
    out[slot - EquipGuanWeiTypeIndex::itHeJiPos1 + 1] = SiShengEquip{id};
  }
  return out;
}
