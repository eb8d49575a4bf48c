// The stone panel's lists: worn and bag stone equipment (base equipment needing level 60 or
// more) and the bag's stones, sorted by grade, with the stones that fit one equipment's
// profession.
#include <algorithm>
#include <cstddef>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"

namespace {

// The value of the last condition of that kind; 0 without one.
int LastCond(int item_id, int cond) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || !cfg->conds) return 0;
  int value = 0;
  for (const ItemUseCond& c : *cfg->conds)
    if (c.cond == cond) value = static_cast<int>(c.value);
  return value;
}

void Pad(std::vector<EquipmentData::StoneEntry>& list, size_t min) {
  while (list.size() < min) list.emplace_back(std::nullopt);
}

int HoleValue(const ItemRecord& r, int hole) {
  switch (hole) {
    case 1: return r.slot_1;
    case 2: return r.slot_2;
    case 3: return r.slot_3;
    case 4: return r.slot_4;
    case 5: return r.slot_5;
    default: return 0;
  }
}

}  // namespace

int EquipmentData::GetItemNeedLevel(int item_id) { return LastCond(item_id, UseCondition::ucLevel); }

int EquipmentData::GetItemNeedProf(int item_id) { return LastCond(item_id, UseCondition::ucJob); }

bool EquipmentData::IsStoneEquipment(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  return cfg && IsStoneEquip(cfg->type) && GetItemNeedLevel(item_id) >= STONE_LEVEL_LIMIT;
}

std::pair<int, int> EquipmentData::GetStoneSlot(int item_id) {
  const auto table = EquipInlayCfg.shared();
  if (!table || item_id <= 0) return {-1, -1};
  for (size_t k = 0; k < table->size() && k < static_cast<size_t>(kStoneKinds); ++k) {
    const std::vector<int32_t>& ids = (*table)[k];
    for (size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == item_id) return {static_cast<int>(k) + 1, static_cast<int>(i) + 1};
  }
  return {-1, -1};
}

std::optional<int> EquipmentData::GetStoneSlotitem(int kind, int index) {
  const auto table = EquipInlayCfg.shared();
  if (!table || kind < 1 || kind > static_cast<int>(table->size()) || kind > kStoneKinds || index < 1) return std::nullopt;
  const std::vector<int32_t>& ids = (*table)[static_cast<size_t>(kind - 1)];
  if (index > static_cast<int>(ids.size()) || ids[static_cast<size_t>(index - 1)] <= 0) return std::nullopt;
  return ids[static_cast<size_t>(index - 1)];
}

bool EquipmentData::IsStone(int item_id) { return GetStoneSlot(item_id).first > 0; }

int EquipmentData::GetStoneGrade(int index) {
  if (index <= 0) return 0;
  const int grade = index % kStoneProfBlock;
  return grade == 0 ? kStoneProfBlock : grade;
}

bool EquipmentData::GetIsProfStone(int prof, int item_id) {
  const auto [kind, index] = GetStoneSlot(item_id);
  if (kind < 1) return false;
  if (kind != 1) return true;
  return index > (prof - 1) * kStoneProfBlock && index <= prof * kStoneProfBlock;
}

bool EquipmentData::IsProfStone(int item_id) {
  const int prof = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  return GetIsProfStone(prof, item_id);
}

std::optional<int> EquipmentData::GetHoleStone(const ItemRecord& equip, int hole) {
  const int value = HoleValue(equip, hole);
  if (value <= 0) return std::nullopt;
  return GetStoneSlotitem(hole, value & kStoneHoleIndexMask);
}

void EquipmentData::InitStoneEquipList() {
  stone_bag_equip_.clear();
  stone_role_equip_.clear();
  bag_stone_list_.clear();
  if (ItemData::Instance) {
    for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
      if (!item || !ItemData::Config(item->item_id)) continue;
      if (IsStoneEquipment(item->item_id)) stone_bag_equip_.emplace_back(*item);
      if (IsStone(item->item_id)) bag_stone_list_.emplace_back(*item);
    }
  }
  if (EquipData::Instance) {
    for (const auto& [slot, record] : EquipData::Instance->GetDataList())
      if (IsStoneEquipment(record.item_id)) stone_role_equip_.emplace_back(record);
  }
  // The higher grade first, the lower kind for equal grades; full ties keep the bag's order.
  std::stable_sort(bag_stone_list_.begin(), bag_stone_list_.end(), [](const StoneEntry& a, const StoneEntry& b) {
    const auto [ka, ia] = GetStoneSlot(a->item_id);
    const auto [kb, ib] = GetStoneSlot(b->item_id);
    const int ga = GetStoneGrade(ia), gb = GetStoneGrade(ib);
    if (ga != gb) return ga > gb;
    return ka < kb;
  });
  Pad(bag_stone_list_, kBagStoneMin);
  Pad(stone_bag_equip_, kStoneEquipMin);
  Pad(stone_role_equip_, kStoneEquipMin);
}

std::vector<EquipmentData::StoneEntry> EquipmentData::GetBagStoneList(std::optional<int> equip_item_id) const {
  if (!equip_item_id || !ItemData::Config(*equip_item_id)) return bag_stone_list_;
  const int prof = GetItemNeedProf(*equip_item_id);
  if (prof == 0) return bag_stone_list_;
  std::vector<StoneEntry> out;
  for (const StoneEntry& e : bag_stone_list_)
    if (e && GetIsProfStone(prof, e->item_id)) out.push_back(e);
  Pad(out, kBagStoneMin);
  return out;
}
