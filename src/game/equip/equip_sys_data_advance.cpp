// The advance share of the refinement model: levels and soul flags by position id, the next
// cost and the success rates, the sacrifice candidates and the advance reminder.
#include <algorithm>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equip/equip_sys_data.h"
#include "base/bits.h"

namespace {

// FormatRoleAttrStr is fed an AttrListF throughout, so each value is cast to double here while
// type and job pass through unchanged.
AttrListF WidenAttrs(const AttrList& list) {
  AttrListF out;
  for (const AttrEntry& e : list) out.push_back({e.type, static_cast<double>(e.value), e.job});
  return out;
}

}  // namespace

// A position with no stored state reads as level 0, so callers need not tell "never advanced" from
// "unknown".
int EquipSysData::GetAdvenceLevel(int pos) const {
  auto it = advanceEquipList.find(pos);
  return it == advanceEquipList.end() ? 0 : it->second.level;
}

uint32_t EquipSysData::GetAdvenceFlag(int pos) const {
  auto it = advanceEquipList.find(pos);
  return it == advanceEquipList.end() ? 0 : it->second.flag;
}

// Replaces level and flag together, so a caller that changes one must pass the current value of
// the other. A negative level is stored as 0.
void EquipSysData::UpdateAdvenceLevel(int pos, int level, uint32_t flag) {
  advanceEquipList[pos] = AdvanceState{std::max(level, 0), flag};
}

// Gives nullopt, not an empty list, when the level has no row, level 0 included. With isZero the
// entries keep their types and only the values become 0, which lets a "before" column line up with
// the real one.
std::optional<AttrList> EquipSysData::GetAdvanceAttr(int pos, int level, bool isZero) const {
  if (!AdvanceEquipConfig || level < 1) return std::nullopt;
  // The attributes of exactly that level; a level without a row is past the top.
  if (AdvanceIsMax(*AdvanceEquipConfig, pos, level - 1)) return std::nullopt;
  AttrList list = AdvanceAttrs(*AdvanceEquipConfig, pos, level);
  if (isZero)
    for (AttrEntry& e : list) e.value = 0;
  return list;
}

// The level here is the one to be reached, while AdvanceNextCost takes the level already held.
// Asking for level 4 therefore looks up the next cost at level 3.
const ConsumeEntry* EquipSysData::GetAdvanceConsume(int t, int level) const {
  return AdvanceEquipConfig ? AdvanceNextCost(*AdvanceEquipConfig, t, level - 1) : nullptr;
}

// Formats one attribute at a time so that each row keeps its own gained flag; an attribute that
// formats to no row is left out.
std::vector<AdvanceSoulShow> EquipSysData::GetAdvanceAttrList(int pos) const {
  std::vector<AdvanceSoulShow> out;
  if (!AdvanceEquipConfig) return out;
  for (const auto& [attr, gained] : AdvanceSoulAttrs(*AdvanceEquipConfig, pos, GetAdvenceFlag(pos))) {
    const AttrShowList rows = RoleAttrFormat::FormatRoleAttrStr(WidenAttrs({attr}));
    if (!rows.empty()) out.push_back({rows.front(), gained ? 1 : 0});
  }
  return out;
}

std::vector<AttrShowRow> EquipSysData::GetAdvanceSoulAttrList(int pos) const {
  std::vector<AttrShowRow> out;
  for (const AdvanceSoulShow& s : GetAdvanceAttrList(pos))
    if (s.flag) out.push_back(s.attr);
  return out;
}

// Compares a level with the one before it, row by row. An empty result means the level has no
// attributes to show.
std::vector<AdvanceSuccessRow> EquipSysData::GetAdvanceSuccesAttr(int pos, int level) const {
  std::vector<AdvanceSuccessRow> out;
  const std::optional<AttrList> now = GetAdvanceAttr(pos, level);
  if (!now) return out;
  // Level 1 has no earlier row, since GetAdvanceAttr gives nullopt for level 0. Its own row with
  // zeroed values stands in, so a value of 50 at level 1 shows a gain of 50.
  const std::optional<AttrList> old = level == 1 ? GetAdvanceAttr(pos, 1, true) : GetAdvanceAttr(pos, level - 1);
  const AttrList old_list = old.value_or(AttrList{});
  const AttrShowList new_rows = RoleAttrFormat::FormatRoleAttrStr(WidenAttrs(*now));
  const AttrShowList old_rows = RoleAttrFormat::FormatRoleAttrStr(WidenAttrs(old_list));
  for (size_t i = 0; i < new_rows.size(); ++i) {
    // The gain needs the raw number, so it is looked up by type in the unformatted list. A type
    // that is new at this level counts from 0.
    double before = 0;
    for (const AttrEntry& e : old_list)
      if (e.type == new_rows[i].type) {
        before = e.value;
        break;
      }
    out.push_back({new_rows[i].type_str, i < old_rows.size() ? old_rows[i].value_str : std::string(),
                   new_rows[i].value_str, new_rows[i].value - before});
  }
  return out;
}

// The returned record pointers still belong to ItemData, so they must not be kept after the bag
// changes.
std::vector<AdvanceCandidate> EquipSysData::GetBagItem() const {
  std::vector<AdvanceCandidate> out;
  if (!ItemData::Instance) return out;
  // Both lists are filled in step, one entry per bag cell, because AdvanceSacrificePieces answers
  // with indexes that are used in both. Skipping a cell in one of them would pair a grade with the
  // wrong record.
  PieceList bag;
  std::vector<const ItemRecord*> records;
  for (const auto& [cell, rec] : ItemData::Instance->GetBagItemDataList()) {
    bag.push_back(ItemData::Config(rec->item_id));
    records.push_back(rec.get());
  }
  for (size_t i : AdvanceSacrificePieces(bag)) out.push_back({records[i], bag[i]->grade});
  return out;
}

// A null chosen means the stored selection, while an empty map means no sacrifices. Without a
// table or a worn piece at the position, the default rates are returned.
AdvanceRates EquipSysData::GetAdvanceRates(int pos, const std::map<int64_t, int>* chosen) const {
  AdvanceRates r;
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr;
  if (!AdvanceEquipConfig || !worn) return r;
  const ItemConfigRecord* cfg = ItemData::Config(worn->item_id);
  const int circle = cfg ? ItemData::GetEquipCircleLevel(cfg) : 0;
  const int level = GetAdvenceLevel(pos);
  r.base = AdvanceSuccessRate(*AdvanceEquipConfig, circle, level, {});
  std::vector<int32_t> grades;
  for (const auto& [series, item_id] : chosen ? *chosen : advanceAddRateItems)
    if (const ItemConfigRecord* piece = ItemData::Config(item_id)) grades.push_back(piece->grade);
  // Only the part owed to the sacrifices: if the rate is 30 without them and 45 with them, base is
  // 30 and added is 15.
  r.added = AdvanceSuccessRate(*AdvanceEquipConfig, circle, level, grades) - r.base;
  return r;
}

std::vector<int64_t> EquipSysData::GetAdvanceSelectEquip() const {
  std::vector<int64_t> out;
  for (const auto& [series, item_id] : advanceAddRateItems) out.push_back(series);
  return out;
}

// The selection is keyed by series, so an entry goes as soon as the bag has no item of that
// series. Without ItemData the whole selection is dropped. The result tells whether anything was
// removed.
bool EquipSysData::DropAdvanceItemsNotInBag() {
  const size_t before = advanceAddRateItems.size();
  std::erase_if(advanceAddRateItems, [](const auto& entry) {
    return !ItemData::Instance || !ItemData::Instance->GetItemInBagBySeries(entry.first);
  });
  return advanceAddRateItems.size() != before;
}

// Refreshes advanceRemindMap as it goes. The result is the sum of the groups' bit masks, not a
// count of pieces.
int EquipSysData::GetAdvanceRemindNum() {
  int64_t sum = 0;
  if (!EquipData::Instance) return 0;
  for (int t = 1; t <= kGroups; ++t) {
    uint32_t mask = 0;
    const std::vector<EquipData::CircleBaseEquip> list = EquipData::Instance->GetCircleBaseEquipList(t);
    for (size_t i = 0; i < list.size(); ++i) {
      // The cost is looked up by group, the level by the piece's own position id. The +1 asks for
      // the next level; past the top the cost is null and the bit stays clear.
      const ConsumeEntry* cost = GetAdvanceConsume(t, GetAdvenceLevel(list[i].index) + 1);
      const bool can = cost && ItemData::Instance && ItemData::Instance->GetItemNumInBagById(cost->id) >= cost->count;
      mask = bit::SetBitByIndex(mask, static_cast<int>(i) + 1, can);
    }
    advanceRemindMap[t] = mask;
    sum += mask;
  }
  // Masks are 32 bits wide and added in 64, so the sum is capped before it is narrowed to int.
  return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

int EquipSysData::AdvanceLvAll() const {
  int sum = 0;
  for (const auto& [pos, s] : advanceEquipList) sum += s.level;
  return sum;
}
