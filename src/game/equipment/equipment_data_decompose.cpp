// The decompose selection every decompose screen shares: the type filter, the candidate scan,
// the ten selection slots, the one-key fill and the material preview.
#include <algorithm>

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equipment/decompose_item_config.h"
#include "game/equipment/equipment_data.h"
#include "game/mounts/mounts_data.h"
#include "game/wing_new/wing_new_data.h"

namespace {

using EDT = EQUIP_DECOMPOSE_TYPE;

bool IsLunHui(ItemData& items, int item_id) { return items.GetIsLunHuiEquip(item_id); }

// The position lookup works from the item id alone, so the filter does not depend on whether the
// piece is worn.
bool RideSlotIs(int item_id, int slot) { return MountsData::GetRideEquipPosByItemId(item_id) == slot; }
bool WingSlotIs(int item_id, int slot) { return WingNewData::GetWingEquipPosByItemId(item_id) == slot; }

// The rebirth level of a rebirth piece: the value of the last use condition; none without one.
std::optional<int64_t> RebirthLevel(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || !cfg->conds || cfg->conds->empty()) return std::nullopt;
  return cfg->conds->back().value;
}

// Adds one award row to the per-id lines: the first row met for an id is kept, the counts sum
// (times `times`). A missing count adds nothing and leaves the sum absent until a row has one.
void AddAward(std::vector<DecomposeMaterial>& lines, const DecomposeMaterial& row, int64_t times) {
  auto it = std::find_if(lines.begin(), lines.end(), [&](const DecomposeMaterial& m) { return m.id == row.id; });
  if (it == lines.end()) {
    // The copied counts are cleared because the shared code below adds them. Keeping them would
    // count the first row twice.
    DecomposeMaterial first = row;
    first.minCount.reset();
    first.maxCount.reset();
    lines.push_back(first);
    it = lines.end() - 1;
  }
  // Counts scale before they are summed: rows of 2 and 1 for the same id, each with times 3, give
  // 6 + 3 = 9.
  if (row.minCount) it->minCount = it->minCount.value_or(0) + *row.minCount * times;
  if (row.maxCount) it->maxCount = it->maxCount.value_or(0) + *row.maxCount * times;
}

DecomposeMaterial Line(const DecomposeAward& a, bool virtual_ids) {
  DecomposeMaterial m;
  m.id = a.id;
  // Awards such as currencies may have id 0 and be told apart only by type. Giving each its
  // virtual item id matters because AddAward merges by id and would otherwise add different types
  // into one line.
  if (virtual_ids && a.id == 0) m.id = ItemData::GetVirtualItemId(a.type).value_or(0);
  m.type = a.type;
  m.minCount = a.minCount;
  m.maxCount = a.maxCount;
  return m;
}

}  // namespace

// The slots hold pieces picked under the old filter, so the selection is cleared before the new
// type is stored.
void EquipmentData::SetSeclectDecomposeType(int type) {
  ClearAllComposeEquipemnt();
  m_nSeclectDecomposeType = type;
}

// The answer depends on the type set through SetSeclectDecomposeType, so the same item can pass
// under one type and fail under another.
bool EquipmentData::GetIsAccordType(int item_id) const {
  if (!ItemData::Instance) return false;
  ItemData& items = *ItemData::Instance;
  switch (m_nSeclectDecomposeType) {
    case EDT::ALL:
    // The ALL type uses the rebirth filter too; it is not a union of the other types.
    case EDT::LunHuiEquip: return IsLunHui(items, item_id);
    case EDT::FlyUpEquip: return items.GetIsFlyUpEquip(item_id);
    case EDT::ArtifactEquip:
      // Being a god piece is not enough: the item must also have a decompose row, so pieces that
      // would yield nothing from the table are not offered.
      return items.GetIsGodEquip(item_id) && DecomposeItemConfig &&
             DecomposeItemConfig->GodEquipItemDecomposeCfg.count(item_id);
    case EDT::SpiritEquip: return ItemData::GetIsSpiritEquip(item_id);
    // The mount window's first choice lists every ride piece.
    case EDT::ALL_MOUNTS: return MountsData::GetRideEquipPosByItemId(item_id) > 0;
    case EDT::MOUNT_HU_KAI: return RideSlotIs(item_id, RideEquipIndex::itRideEquipArmor);
    case EDT::MOUNT_JIANG_SHENG: return RideSlotIs(item_id, RideEquipIndex::itRideEquipRein);
    case EDT::MOUNT_MA_AN: return RideSlotIs(item_id, RideEquipIndex::itRideEquipSaddle);
    case EDT::MOUNT_MA_DENG: return RideSlotIs(item_id, RideEquipIndex::itRideEquipShoe);
    case EDT::ALL_WING: return ItemData::GetIsWingEquip(item_id);
    case EDT::WING_LING_YU: return WingSlotIs(item_id, WingEquipIndex::itWingEquipFeather);
    case EDT::WING_YI_JIA: return WingSlotIs(item_id, WingEquipIndex::itWingEquipArmor);
    case EDT::WING_REN_GU: return WingSlotIs(item_id, WingEquipIndex::itWingEquipBone);
    case EDT::WING_LUAN_WEI: return WingSlotIs(item_id, WingEquipIndex::itWingEquipTail);
    case EDT::WING_TEMPLE1: return WingSlotIs(item_id, WingEquipIndex::itWingTemplePos1);
    case EDT::WING_TEMPLE2: return WingSlotIs(item_id, WingEquipIndex::itWingTemplePos2);
    case EDT::MILITARY_EQ: return ItemData::GetIsMilitaryTailEquip(item_id);
    case EDT::RUNE_VIEW: return ItemData::GetIsLittleElementRuneEquip(item_id);
    case EDT::RUNE_VIEW_JIN: return ItemData::GetIsTargetElementRuneEquip(item_id, RUNE_TYPE::RUNE_JIN);
    case EDT::RUNE_VIEW_MU: return ItemData::GetIsTargetElementRuneEquip(item_id, RUNE_TYPE::RUNE_MU);
    case EDT::RUNE_VIEW_SHUI: return ItemData::GetIsTargetElementRuneEquip(item_id, RUNE_TYPE::RUNE_SHUI);
    case EDT::RUNE_VIEW_HUO: return ItemData::GetIsTargetElementRuneEquip(item_id, RUNE_TYPE::RUNE_HUO);
    case EDT::RUNE_VIEW_TU: return ItemData::GetIsTargetElementRuneEquip(item_id, RUNE_TYPE::RUNE_TU);
    // BaseCommon, the dragon-soul, sword and pet types have no filter.
    default: return false;
  }
}

// The checks run in order and the first match wins, so an item that satisfies two of them gets the
// earlier type. No match gives 0.
int EquipmentData::GetDeComposeType(int item_id) {
  if (!ItemData::Instance) return 0;
  ItemData& items = *ItemData::Instance;
  if (items.GetIsFlyUpEquip(item_id)) return DECOMPOSE_TYPE::DecomposeFlyHeaven;
  if (items.GetIsGodEquip(item_id)) return DECOMPOSE_TYPE::DecomposeGodEquip;
  if (items.GetIsLunHuiEquip(item_id)) return DECOMPOSE_TYPE::DecomposeLunHuiEquip;
  if (ItemData::GetIsWingEquip(item_id)) return DECOMPOSE_TYPE::DecomposeWingEquip;
  if (ItemData::GetIsMilitaryTailEquip(item_id)) return DECOMPOSE_TYPE::DecomposeMilitaryEquip;
  if (ItemData::GetIsLittleElementRuneEquip(item_id)) return DECOMPOSE_TYPE::DecomposeRune;
  if (ItemData::IsBabyGem(item_id)) return DECOMPOSE_TYPE::DecomposeBabyGem;
  return 0;
}

// Lists bag pieces that match the current type and are not yet in a selection slot. As a side
// effect it recomputes m_bBetter, which tells whether any listed piece is better than what the
// role wears.
std::vector<DecomposeRecord> EquipmentData::GetCanComposeEquipByBag() {
  m_bBetter = false;
  std::vector<DecomposeRecord> out;
  if (!ItemData::Instance) return out;
  for (const auto& [cell, record] : ItemData::Instance->GetBagItemDataList()) {
    if (!record || !ItemData::Config(record->item_id) || !GetIsAccordType(record->item_id)) continue;
    const int64_t series = record->series;
    // The comparison uses the series and not the item id, so a second piece of the same item stays
    // available when the first is selected.
    const bool selected = std::any_of(m_oComposeEquip.begin(), m_oComposeEquip.end(),
                                      [&](const auto& slot) { return slot.second.series == series; });
    if (selected) continue;
    // Once one better piece is found the flag is settled, and the comparison is skipped for the
    // remaining records.
    if (!m_bBetter && EquipData::Instance && EquipData::Instance->GetIsBetterEquipByCompare(*record)) m_bBetter = true;
    DecomposeRecord copy;
    // Only the ItemRecord part is assigned here; dec_type belongs to the derived record and is
    // filled in separately.
    static_cast<ItemRecord&>(copy) = *record;
    copy.dec_type = GetDeComposeType(record->item_id);
    out.push_back(std::move(copy));
  }
  return out;
}

void EquipmentData::SetCanComposeEquip() {
  int added = 0;
  // The candidate list is built once, before the loop, so filling slots inside the loop does not
  // disturb the iteration.
  for (const DecomposeRecord& c : GetCanComposeEquipByBag()) {
    // The second test matters when slots were already in use: with 8 of the ten taken, the fill
    // stops after adding 2.
    if (added >= Max_DECOMPOSE_COUNT || IsMaxDecompose()) break;
    // Better pieces are passed over without using up the limit, so the one-key fill does not
    // select an upgrade for decomposing.
    if (EquipData::Instance && EquipData::Instance->GetIsBetterEquip(c).better) continue;
    SetComposeEquipemnt(c);
    ++added;
  }
}

// Takes the lowest free slot, which refills gaps left by ClearOneComposeEquipemnt. When all slots
// are taken the record is dropped without a signal; callers that need to know must ask
// IsMaxDecompose first. The series is not compared with the slots here.
void EquipmentData::SetComposeEquipemnt(const DecomposeRecord& record) {
  for (int slot = 1; slot <= Max_DECOMPOSE_COUNT; ++slot) {
    if (m_oComposeEquip.count(slot)) continue;
    m_oComposeEquip.emplace(slot, record);
    return;
  }
}

// The other pieces keep their slot numbers, so removing slot 3 leaves a gap there that the next
// added piece takes. An unknown series changes nothing.
void EquipmentData::ClearOneComposeEquipemnt(int64_t series) {
  std::erase_if(m_oComposeEquip, [&](const auto& slot) { return slot.second.series == series; });
}

// Drops selected pieces whose series the bag no longer holds and tells whether any were dropped.
// Without ItemData no piece can be confirmed, so the whole selection goes.
bool EquipmentData::ClearComposeEquipNotInBag() {
  const ItemData* bag = ItemData::Instance;
  return std::erase_if(m_oComposeEquip,
                       [&](const auto& slot) { return !bag || !bag->GetItemInBagBySeries(slot.second.series); }) > 0;
}

bool EquipmentData::IsMaxDecompose() const {
  for (int slot = 1; slot <= Max_DECOMPOSE_COUNT; ++slot)
    if (!m_oComposeEquip.count(slot)) return false;
  return true;
}

// Slot numbers are not carried over, so gaps close up: pieces in slots 1 and 3 become a list of
// two.
std::vector<DecomposeRecord> EquipmentData::GetSortDeComposeEquipment() const {
  std::vector<DecomposeRecord> out;
  out.reserve(m_oComposeEquip.size());
  for (const auto& [slot, record] : m_oComposeEquip) out.push_back(record);
  return out;
}

// Rebirth pieces match a row by level range and ignore the key; wing, military and rune pieces
// match by key and ignore the row. Other kinds, god pieces included, give false, which is why
// GetDecomposeMaterials looks god pieces up directly.
bool EquipmentData::GetDecomposeCondition(int item_id, int key, const RebirthDecomposeRow* rebirth_row) {
  if (!ItemData::Instance) return false;
  if (ItemData::Instance->GetIsLunHuiEquip(item_id)) {
    if (!rebirth_row || !rebirth_row->equipDecomMinLevel || !rebirth_row->equipDecomMaxLevel) return false;
    const std::optional<int64_t> level = RebirthLevel(item_id);
    // Both bounds are inclusive: a row from 10 to 12 accepts levels 10 and 12 and rejects 13. A
    // piece with no use condition has no level and does not match.
    return level && *level >= *rebirth_row->equipDecomMinLevel && *level <= *rebirth_row->equipDecomMaxLevel;
  }
  if (ItemData::GetIsWingEquip(item_id) || ItemData::GetIsMilitaryTailEquip(item_id) ||
      ItemData::GetIsLittleElementRuneEquip(item_id))
    return key == item_id;
  return false;
}

// Works out the yield of one piece, ignoring its stack size. The family checks are exclusive and
// ordered, each returning before the next is tried. A piece outside the handled families gives an
// empty list.
std::vector<DecomposeMaterial> EquipmentData::GetDecomposeMaterials(const ItemRecord& record) {
  std::vector<DecomposeMaterial> lines;
  const DecomposeItemTable* t = DecomposeItemConfig.get();
  if (!t || !ItemData::Instance) return lines;
  ItemData& items = *ItemData::Instance;
  const int id = record.item_id;
  if (items.GetIsGodEquip(id)) {
    auto it = t->GodEquipItemDecomposeCfg.find(id);
    if (it != t->GodEquipItemDecomposeCfg.end())
      for (const DecomposeAward& a : it->second.awards) AddAward(lines, Line(a, false), 1);
    return lines;
  }
  if (items.GetIsLunHuiEquip(id)) {
    // The whole table is scanned because a level range cannot be looked up by key. If several rows
    // accept the level, their awards are merged by id.
    for (const auto& [key, row] : t->RebirthDecomposeCfg)
      if (GetDecomposeCondition(id, key, &row))
        for (const DecomposeAward& a : row.awards) AddAward(lines, Line(a, true), 1);
    return lines;
  }
  const KeyedRows<int32_t, DecomposeAwardList>* family = nullptr;
  if (ItemData::GetIsWingEquip(id)) family = &t->WingEquipDecomposeCfg;
  else if (ItemData::GetIsMilitaryTailEquip(id)) family = &t->MilitatyDecomposeCfg;
  else if (ItemData::GetIsLittleElementRuneEquip(id)) family = &t->ElementRuneDecomposeCfg;
  if (!family) return lines;
  // Keyed by item id: the one value whose key is the item applies.
  auto it = family->find(id);
  if (it != family->end() && GetDecomposeCondition(id, it->first, nullptr))
    for (const DecomposeAward& a : it->second) AddAward(lines, Line(a, true), 1);
  return lines;
}

std::map<int, DecomposeMaterial> EquipmentData::GetOneKeyDecomposeMaterials() const {
  std::vector<DecomposeMaterial> lines;
  for (const auto& [slot, record] : m_oComposeEquip)
    for (const DecomposeMaterial& m : GetDecomposeMaterials(record)) AddAward(lines, m, record.num);
  std::map<int, DecomposeMaterial> out;
  int k = 1;
  // Keys run from 1 without gaps, in the order in which the materials were first met, and are not
  // item ids.
  for (DecomposeMaterial& m : lines) out.emplace(k++, std::move(m));
  return out;
}
