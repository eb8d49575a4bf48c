// EquipmentData: the rebirth refine line: the refine levels by position, the position maps of
// the rebirth set and the lookups into the refine table.
#include "config/core/table_list.h"
#include "config/server/rebirth_equip_strong_table.h"
#include "config/tables/item_config.h"
#include "game/bag/equip_data.h"
#include "game/equipment/equipment_data.h"

// Only the level is filled in; the other fields keep their defaults.
EQUIP_STRENGTHEN_INFO EquipmentData::GetOneJingLianList(int position) const {
  EQUIP_STRENGTHEN_INFO r;
  r.strengthen_level = GetJingLianDataByIndex(position);
  return r;
}

// A position without an entry reads as level 0, so the unrefined and the unreported look the same
// to callers.
int EquipmentData::GetJingLianDataByIndex(int index) const {
  auto it = jingian_list_.find(index);
  return it == jingian_list_.end() ? 0 : it->second;
}

// Counts from 1: the rebirth weapon position gives 1 and the one after it gives 2, which suits the
// lookups that go through Nth.
int EquipmentData::GetJingLianIndex(int equip_pos) { return equip_pos - EquipIndex::itRebirthWeaponPos + 1; }

// Counts from 0, so slot 0 is the weapon. This is not the inverse of GetJingLianIndex: feeding
// that function's 1 in here gives the position after the weapon.
int EquipmentData::GetJingLianSlotToPos(int slot) { return slot + EquipIndex::itRebirthWeaponPos; }

// The range test depends on the rebirth positions being contiguous from weapon to shoes; an
// unrelated position numbered between them would be accepted.
bool EquipmentData::IsJingLianSlot(int equip_pos) {
  return equip_pos >= EquipIndex::itRebirthWeaponPos && equip_pos <= EquipIndex::itRebirthShoesPos;
}

bool EquipmentData::IsJingLianType(int item_type) {
  return item_type >= ItemType::itRebirthWeapon && item_type <= ItemType::itRebirthShoes;
}

const AttrList* EquipmentData::GetJingLianAttrCfg(int position, int level) {
  // The bounds test only limits the position; a level outside the table is caught by Nth and
  // returned as null.
  if (position < 0 || position > MAX_JINGLIAN_SLOT || !RebirthEquipStrongConfig) return nullptr;
  const std::vector<AttrList>* levels = Nth(RebirthEquipStrongConfig->EquipPosStrongAttrCfg, position);
  return levels ? Nth(*levels, level) : nullptr;
}

EquipmentData::StrengthenCost EquipmentData::GetJingLianConsume(int position, int level) {
  if (!RebirthEquipStrongConfig) return {};
  const std::vector<EquipStrongCost>* levels = Nth(RebirthEquipStrongConfig->EquipPosStrongConsumes, position);
  const EquipStrongCost* entries = levels ? Nth(*levels, level) : nullptr;
  // A missing position or level gives an empty cost, the same answer as an unloaded table.
  return entries ? CostRecordOf(*entries) : StrengthenCost{};
}

// The same grades as the strengthen stars: ten to a grade, a multiple of ten shown full.
std::optional<EquipmentData::StrengthStar> EquipmentData::FormatJingLianStar(std::optional<int> level) {
  if (!level) return std::nullopt;
  StrengthStar s{*level / JINGLIAN_UP_GRADE, *level % JINGLIAN_UP_GRADE};
  // Level 23 gives grade 2 with 3 stars. Level 20 first gives grade 2 with 0 stars and is turned
  // into grade 1 with 10. Level 0 stays at grade 0 with no stars, because the grade test keeps it
  // from going negative.
  if (s.grade > 0 && s.star == 0) {
    --s.grade;
    s.star = JINGLIAN_UP_GRADE;
  }
  return s;
}

// The top level is the number of rate entries, since each entry covers one step up.
int EquipmentData::GetJingLianTopLevel() {
  return RebirthEquipStrongConfig ? static_cast<int>(RebirthEquipStrongConfig->PropList.size()) : 0;
}

int EquipmentData::GetJingLianRate(int level) {
  // The rate for leaving a level sits one place further on, as Nth counts from 1: level 0 reads
  // the first entry. At the top level there is no entry and the rate is 0.
  const int32_t* rate = RebirthEquipStrongConfig ? Nth(RebirthEquipStrongConfig->PropList, level + 1) : nullptr;
  return rate ? *rate : 0;
}
