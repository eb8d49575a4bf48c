/*
 * Turns the worn equipment into a list of ten slot entries and answers look-ups on a slot's
 * current attributes, its next level and the cost of reaching it. The role's profession picks the
 * table row throughout. SetMilitaryGridData has to run first: until then a slot above level 0 has
 * no current attributes to give.
 */
#include "game/military/military_data.h"

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "runtime/models/role_data.h"

MilitaryData::MilitaryData() : Singleton(this, "[MilitaryData] Attemp to create a singleton twice !") {}

MilitaryData::~MilitaryData() {
  military_eq_list.clear();
  military_shop_list.clear();
  military_ef_lv_list.clear();
  jun_ling_data.clear();
}

int MilitaryData::GetProf() {
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 1;
  return prof >= 1 && prof <= 3 ? static_cast<int>(prof) : 1;
}

// Slot 1 is the weapon position itself and slot 10 lies nine further. The slot is not
// range-checked here.
int MilitaryData::SlotPos(int slot) { return EquipIndex::itMilitaryWeaponPos + slot - 1; }

// Profession 2 with slot 5 reads MIN_EQ_ID[1][4], which is 7585.
int MilitaryData::MinEqId(int slot) {
  if (slot < 1 || slot > kSlots) return 0;
  return MIN_EQ_ID[static_cast<size_t>(GetProf() - 1)][static_cast<size_t>(slot - 1)];
}

void MilitaryData::SetMilitaryGridData() {
  std::vector<MilitarySlotEntry> list;
  for (int s = 1; s <= kSlots; ++s) {
    MilitarySlotEntry e;
    e.slot = s;
    const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(SlotPos(s)) : nullptr;
    if (worn && worn->item_id > 0) e.item = *worn;
    else e.img_id = MinEqId(s);
    // An empty slot passes item id 0 and so gets level 0.
    e.strengthen_level = GetJinJieLevel(s, e.ItemId());
    list.push_back(std::move(e));
  }
  // The finished list replaces the old one in a single step, so the member never holds a
  // half-built list.
  military_eq_list = std::move(list);
}

// The level is found by searching for the id: an item listed in the third row gives 3. An id in no
// row gives 0, the same as an empty slot.
int MilitaryData::GetJinJieLevel(int /*slot*/, int item_id) {
  if (item_id <= 0 || !CrossMilitaryConfig) return 0;
  const auto& profs = CrossMilitaryConfig->MilitaryEqLvCfg;
  const size_t prof = static_cast<size_t>(GetProf());
  if (prof > profs.size()) return 0;
  const auto& levels = profs[prof - 1];
  for (size_t lv = 0; lv < levels.size(); ++lv)
    for (int id : levels[lv])
      if (id == item_id) return static_cast<int>(lv) + 1;
  return 0;
}

MilitarySlotEntry MilitaryData::GetMilitaryEqList(int slot) const {
  for (const MilitarySlotEntry& e : military_eq_list)
    if (e.slot == slot) return e;
  MilitarySlotEntry none;
  none.slot = slot;
  return none;
}

namespace {
std::optional<std::vector<ItemStaticAttr>> AttrsOf(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || item_id <= 0) return std::nullopt;
  return cfg->staitcAttrs;
}
}  // namespace

// Above level 0 the worn item supplies the attributes, and the level only selects this branch. An
// empty slot then gives nothing.
std::optional<std::vector<ItemStaticAttr>> MilitaryData::GetMilitaryEqCfg(int slot, int level) const {
  if (slot < 0 || level > MAX_LEVEL) return std::nullopt;
  if (level <= 0) return AttrsOf(MinEqId(slot));
  for (const MilitarySlotEntry& e : military_eq_list)
    if (e.slot == slot && e.item) return AttrsOf(e.item->item_id);
  return std::nullopt;
}

// From level 2 the item is the award of the row for level 3; from level 0 it is the placeholder
// piece.
std::optional<MilitaryNextAttr> MilitaryData::GetMilitaryEqNextAttrCfg(int slot, int level) const {
  if (slot < 0 || level >= MAX_LEVEL) return std::nullopt;
  int item_id = 0;
  if (level > 0) {
    const MilitaryLevelUpRow* row = GetMilitaryEqConsume(slot, level + 1);
    if (!row || !row->award) return std::nullopt;
    item_id = row->award->id;
  } else {
    item_id = MinEqId(slot);
  }
  std::optional<std::vector<ItemStaticAttr>> attrs = AttrsOf(item_id);
  if (!attrs) return std::nullopt;
  return MilitaryNextAttr{std::move(*attrs), item_id};
}

// Slots and levels count from 1, so next_level 3 reads levels[2]. The pointer refers into the
// config table and is not the caller's to free.
const MilitaryLevelUpRow* MilitaryData::GetMilitaryEqConsume(int slot, int next_level) {
  if (slot <= 0 || next_level < 1 || next_level > MAX_LEVEL || !CrossMilitaryConfig) return nullptr;
  const auto& profs = CrossMilitaryConfig->LevelUpCfg;
  const size_t prof = static_cast<size_t>(GetProf());
  if (prof > profs.size() || static_cast<size_t>(slot) > profs[prof - 1].size()) return nullptr;
  const auto& levels = profs[prof - 1][static_cast<size_t>(slot - 1)];
  if (static_cast<size_t>(next_level) > levels.size()) return nullptr;
  return &levels[static_cast<size_t>(next_level - 1)];
}
