/*
 * Keeps worn items in a map where an empty slot has no entry, and runs the change callbacks after
 * the map is updated.
 */
#include "runtime/models/equip_data.h"

#include "base/log.h"

EquipData::EquipData() : Singleton(this, "[EquipData] Attempt to create a singleton twice!") {}

EquipData::~EquipData() = default;

void EquipData::SetDataList(std::map<int, WornEquip> list) {
  slots_.clear();
  for (const auto& [slot, e] : list)
    if (e.series != 0) slots_[slot] = e;
  listeners_.Call(-1, 0);
}

void EquipData::ChangeDataInGrid(int slot, const WornEquip& equip) {
  if (equip.series == 0) {
    // Emptying an already empty slot ends here without a callback round.
    if (!slots_.erase(slot)) return;
  } else {
    slots_[slot] = equip;
  }
  listeners_.Call(slot, equip.series);
}

// The pointer goes stale once the slot is emptied or SetDataList clears the map.
const WornEquip* EquipData::GetGridData(int slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : &it->second;
}

int EquipData::GetEquipBySeries(int64_t series) const {
  if (series == 0) return -1;
  for (const auto& [slot, e] : slots_)
    if (e.series == series) return slot;
  return -1;
}
