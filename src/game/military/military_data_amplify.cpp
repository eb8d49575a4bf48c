// MilitaryData: the amplify levels of the slots, their attributes and costs, the suit tiers.
#include <algorithm>

#include "base/log.h"
#include "game/military/military_data.h"

// Builds the new list aside and then replaces the old one whole, so a slot the message leaves out
// reads as level 0 in GetMilitaryEfLv, whatever it had before.
void MilitaryData::SetMilitaryEfLvList(const SCMilitaryZzLevelInfo& msg) {
  std::map<int, int> list;
  for (const auto& [slot, level] : msg.tLevelList) {
    if (slot < 1 || slot > kSlots) {
      Log("[MilitaryData] amplify level of slot ", slot, " ignored");
      continue;
    }
    list[slot] = level;
  }
  military_ef_lv_list = std::move(list);
}

int MilitaryData::GetMilitaryEfLv(int slot) const {
  auto it = military_ef_lv_list.find(slot);
  return it == military_ef_lv_list.end() ? 0 : it->second;
}

const AttrList* MilitaryData::GetStrengthenAttrCfg(int slot, int level) {
  // Slots and levels count from 1: slot 2 at level 3 reads slots[1][2]. The lower bounds are
  // tested first, because a negative number cast to size_t would turn into a huge index.
  if (slot < 1 || level < 1 || !CrossMilitaryConfig) return nullptr;
  const auto& slots = CrossMilitaryConfig->MilitaryStrong.StrongAttrCfg;
  if (static_cast<size_t>(slot) > slots.size() || static_cast<size_t>(level) > slots[static_cast<size_t>(slot - 1)].size())
    return nullptr;
  return &slots[static_cast<size_t>(slot - 1)][static_cast<size_t>(level - 1)];
}

// Callers pass the current level plus one, so null also tells them that the slot has no further
// level to pay for.
const MilitaryStrongConsumeRow* MilitaryData::GetStrengthenConsume(int slot, int level) {
  if (slot < 1 || level < 1 || !CrossMilitaryConfig) return nullptr;
  const auto& slots = CrossMilitaryConfig->MilitaryStrong.Strongconsumes;
  if (static_cast<size_t>(slot) > slots.size()) return nullptr;
  const auto& rows = slots[static_cast<size_t>(slot - 1)];
  if (static_cast<size_t>(level) > rows.size()) return nullptr;
  return &rows[static_cast<size_t>(level - 1)];
}

int MilitaryData::GetAllEfLeve() const {
  int sum = 0;
  for (int s = 1; s <= kSlots; ++s) {
    auto it = military_ef_lv_list.find(s);
    // The sum ends at the first slot without an entry: levels 5 and 3 on slots 1 and 2 and 7 on
    // slot 4 give 8, not 15.
    if (it == military_ef_lv_list.end()) break;
    sum += it->second;
  }
  return sum;
}

const MilitaryStrongSuitRow* MilitaryData::GetCurMilitaryEfLvConfig() const {
  if (!CrossMilitaryConfig) return nullptr;
  const auto& rows = CrossMilitaryConfig->MilitaryStrong.StrongSuitAttr;
  // A sorted copy of the order, largest level first: the table's own order is left alone.
  std::vector<const MilitaryStrongSuitRow*> sorted;
  for (const MilitaryStrongSuitRow& r : rows) sorted.push_back(&r);
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->level > b->level; });
  // With tiers at 10, 20 and 30 and a total of 25, the descending walk stops at 20. A total below
  // the lowest tier gives null.
  const int total = GetAllEfLeve();
  for (const MilitaryStrongSuitRow* r : sorted)
    if (r->level <= total) return r;
  return nullptr;
}

const MilitaryStrongSuitRow* MilitaryData::GetNextMilitaryEfLvConfig() const {
  if (!CrossMilitaryConfig) return nullptr;
  const int total = GetAllEfLeve();
  // Walks the table in its own order, so the row found is the nearest higher tier when the levels
  // ascend.
  for (const MilitaryStrongSuitRow& r : CrossMilitaryConfig->MilitaryStrong.StrongSuitAttr)
    if (r.level > total) return &r;
  return nullptr;
}
