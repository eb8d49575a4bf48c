// ItemData: the rune lists kept item by item as the bag changes, and the queries over the bag
// that other features make (ghost equipment, gems, exchange items, family counts, wash
// attributes).
#include <algorithm>

#include "game/bag/item_data.h"
#include "game/cloth/cloth_exchange_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kRuneBag = "rune_bag";
constexpr const char* kRuneIdentifyBag = "rune_identify_bag";

// Both rune sizes pass. The four list functions below use this as their gate, so an item of
// another type leaves the lists untouched.
bool IsRuneType(int type) { return type == ItemType::itLittleElementRune || type == ItemType::itBigElementRune; }

// Highest item id first; records of one id keep their order.
void SortByIdDesc(std::vector<ItemPtr>& list) {
  // The sort must be stable for the order within one id to hold: ids 7, 9, 7 become 9, 7, 7 with
  // the two sevens in their former order.
  std::stable_sort(list.begin(), list.end(), [](const ItemPtr& a, const ItemPtr& b) { return a->item_id > b->item_id; });
}

// Without a view manager this does nothing; the lists have already been updated by then and do not
// depend on it.
void FlushRuneView(const char* key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::RuneView, 0, key);
}

}  // namespace

// Only a little rune can be unidentified, marked by smith_1 being 0. A big rune gives false
// whatever its smith_1 holds.
bool ItemData::IsUnidentifiedRune(const ItemRecord& r) {
  const ItemConfigRecord* cfg = Config(r.item_id);
  return cfg && cfg->type == ItemType::itLittleElementRune && r.smith_1 == 0;
}

// Rebuilds the lists from the whole bag, in contrast to ChangeBagRuneList, which applies one
// change. The lists hold the same shared records as the grid.
void ItemData::InitBagRuneList() {
  rune_list.clear();
  bool seen = false;
  for (const auto& [cell, p] : grid_data_list) {
    const ItemConfigRecord* cfg = Config(p->item_id);
    if (!cfg || !IsRuneType(cfg->type)) continue;
    // The key is the config's series number plus one: nGodDemonType 0 goes to list 1.
    // ChangeBagRuneList must use the same shift, and callers of the series queries must pass the
    // shifted number.
    rune_list[cfg->nGodDemonType + 1].push_back(p);
    seen = true;
  }
  for (auto& [series, list] : rune_list) SortByIdDesc(list);
  if (seen) FlushRuneView(kRuneBag);
}

void ItemData::InitBagRuneIdentifyList() {
  rune_identify_list.clear();
  bool seen = false;
  for (const auto& [cell, p] : grid_data_list) {
    const ItemConfigRecord* cfg = Config(p->item_id);
    if (!cfg || !IsRuneType(cfg->type)) continue;
    // Set before the unidentified test, so a bag holding only identified runes still refreshes the
    // view.
    seen = true;
    if (IsUnidentifiedRune(*p)) rune_identify_list.push_back(p);
  }
  SortByIdDesc(rune_identify_list);
  if (seen) FlushRuneView(kRuneIdentifyBag);
}

namespace {

// Step 3 of both list upkeeps: the entry of the record's series takes the new count or leaves.
// True when an entry was found (updated or removed).
bool UpdateEntry(std::vector<ItemPtr>& list, const ItemPtr& record, bool is_add, std::optional<int64_t> count,
                 const std::function<void(const ItemPtr&, int64_t)>& set_num) {
  // Entries are matched by the record's series, not by item id or pointer, so two stacks of one
  // item stay apart and the reported record may be another object than the listed one.
  auto it = std::find_if(list.begin(), list.end(), [&](const ItemPtr& p) { return p->series == record->series; });
  if (it == list.end()) return false;
  // An add takes the count from the record and ignores the count argument. Otherwise a count of 3
  // keeps the entry with 3, while 0 or no count removes it. The write goes through set_num because
  // this free function cannot call ItemData's Mutable without an object.
  if (is_add) set_num(*it, record->num);
  else if (count && *count > 0) set_num(*it, *count);
  else list.erase(it);
  return true;
}

}  // namespace

void ItemData::ChangeBagRuneList(const ItemPtr& record, bool is_add, std::optional<int64_t> count) {
  const ItemConfigRecord* cfg = Config(record->item_id);
  if (!cfg || !IsRuneType(cfg->type)) return;
  // The index operator creates an empty list for a series met for the first time, so an add needs
  // no separate case.
  std::vector<ItemPtr>& list = rune_list[cfg->nGodDemonType + 1];
  const bool changed =
      UpdateEntry(list, record, is_add, count, [this](const ItemPtr& p, int64_t n) { Mutable(p).num = n; });
  // A record is appended only if no entry had its series, which prevents doubles when an add is
  // reported for a listed stack. A removal of an unlisted record changes nothing.
  if (!changed && is_add) list.push_back(record);
  // The sort covers all series, though one change touches a single list; for the others the stable
  // sort leaves the order as it was.
  for (auto& [series, l] : rune_list) SortByIdDesc(l);
  if (changed) FlushRuneView(kRuneBag);
}

void ItemData::ChangeBagRuneIdentifyList(const ItemPtr& record, bool is_add, std::optional<int64_t> count) {
  const ItemConfigRecord* cfg = Config(record->item_id);
  if (!cfg || !IsRuneType(cfg->type)) return;
  const bool changed = UpdateEntry(rune_identify_list, record, is_add, count,
                                   [this](const ItemPtr& p, int64_t n) { Mutable(p).num = n; });
  // A new entry must pass the unidentified test: an added big rune or an identified little one is
  // not listed.
  if (!changed && is_add && IsUnidentifiedRune(*record)) rune_identify_list.push_back(record);
  SortByIdDesc(rune_identify_list);
  if (changed) FlushRuneView(kRuneIdentifyBag);
}

// The filter is a plain function pointer, so the lambdas passed to it may not capture anything. A
// null filter keeps the whole list, and a series without a list gives an empty result. The lookup
// uses find because the index operator would insert and is not allowed in a const method.
std::vector<ItemPtr> ItemData::SeriesRunes(int series, bool (*keep)(const ItemRecord&)) const {
  std::vector<ItemPtr> out;
  auto it = rune_list.find(series);
  if (it == rune_list.end()) return out;
  for (const ItemPtr& p : it->second)
    if (!keep || keep(*p)) out.push_back(p);
  return out;
}

// With need_split, unidentified little runes are left out; big runes stay, as they never count as
// unidentified.
std::vector<ItemPtr> ItemData::GetBagRuneListByType(int series, bool need_split) const {
  if (!need_split) return SeriesRunes(series, nullptr);
  return SeriesRunes(series, [](const ItemRecord& r) { return !IsUnidentifiedRune(r); });
}

std::vector<ItemPtr> ItemData::GetBagSmallRuneListByType(int series) const {
  return SeriesRunes(series, [](const ItemRecord& r) {
    return GetIsLittleElementRuneEquip(r.item_id) && !IsUnidentifiedRune(r);
  });
}

std::vector<ItemPtr> ItemData::GetBagBigRuneListByType(int series) const {
  return SeriesRunes(series, [](const ItemRecord& r) { return GetIsBigElementRuneEquip(r.item_id); });
}

std::vector<ItemPtr> ItemData::GetGhostEquip() const {
  return Records([](const ItemRecord& r, const ItemConfigRecord*) { return GetIsGhostEquip(r.item_id); });
}

int ItemData::GetGhostEQBySIdxAndQuality(int suit, int quality) const {
  // GetIsGhostEquip is false for an id without config, so it has to stand before the reads of cfg.
  // The result counts matching records, not the pieces stacked in them.
  return static_cast<int>(Records([&](const ItemRecord& r, const ItemConfigRecord* cfg) {
                            return GetIsGhostEquip(r.item_id) && cfg->nGodDemonType == suit &&
                                   cfg->showQuality == quality;
                          }).size());
}

// Gives one id for each matching record, so a gem held in two records appears twice.
std::vector<int> ItemData::GetAllGem() const {
  std::vector<int> ids;
  for (const ItemPtr& p : Records([](const ItemRecord&, const ItemConfigRecord* cfg) {
         return cfg && cfg->type == ItemType::itItemDiamond;
       }))
    ids.push_back(p->item_id);
  return ids;
}

// The keys are a running number from 0 in the order of ids, not item ids. An id that is absent
// uses up no number: for ids 5, 6, 7 with no 6 and one record each of the others, the keys are 0
// and 1.
std::map<int, ItemPtr> ItemData::RecordsOfIds(const std::vector<int>& ids) const {
  std::map<int, ItemPtr> out;
  if (!grid_key_data_list_.IdData) return out;
  int k = 0;
  for (int id : ids) {
    auto it = grid_key_data_list_.IdData->find(id);
    if (it == grid_key_data_list_.IdData->end()) continue;
    // The record's own id is compared again, so a record in the bucket whose item_id differs from
    // the key is passed over.
    for (const ItemPtr& p : it->second)
      if (p->item_id == id) out[k++] = p;
  }
  return out;
}

std::map<int, ItemPtr> ItemData::GetFootPrintList() const {
  std::vector<int> ids;
  // Without the config the id list stays empty, and so does the result. GetFashionPrintList
  // handles its table the same way.
  if (ShoeCabinetConfig)
    for (const auto& [id, v] : ShoeCabinetConfig->footExchange) ids.push_back(id);
  return RecordsOfIds(ids);
}

std::map<int, ItemPtr> ItemData::GetFashionPrintList() const {
  std::vector<int> ids;
  if (ClosetConfig)
    for (const auto& [id, v] : ClosetConfig->ClothesExchange) ids.push_back(id);
  return RecordsOfIds(ids);
}

// Maps item id to the number of cells that hold it, not to the number of pieces: one cell with a
// stack of 20 counts as 1. Ids with no cell have no entry.
std::map<int, int> ItemData::FamilyCounts(std::initializer_list<int> types) const {
  std::map<int, int> out;
  for (const auto& [cell, p] : grid_data_list) {
    const ItemConfigRecord* cfg = Config(p->item_id);
    if (cfg && std::find(types.begin(), types.end(), cfg->type) != types.end()) ++out[p->item_id];
  }
  return out;
}

std::map<int, int> ItemData::GetBagFourInagesItems() const { return FamilyCounts({ItemType::itFourInages}); }
std::map<int, int> ItemData::GetBagWingEquipItem() const {
  return FamilyCounts({ItemType::itWingPhoenixEquipItem, ItemType::itWingType1EquipItem, ItemType::itWingType2EquipItem});
}
std::map<int, int> ItemData::GetBagYuJianItems() const { return FamilyCounts({ItemType::itYuJianItem}); }
std::map<int, int> ItemData::GetBagGuanYinItems() const { return FamilyCounts({ItemType::itGuanYinEquip}); }
std::map<int, int> ItemData::GetBagTeJieItems() const { return FamilyCounts({ItemType::itTeJieItem}); }
std::map<int, int> ItemData::GetBagHongMoItems() const { return FamilyCounts({ItemType::itHongMoItem}); }
std::map<int, int> ItemData::GetBagQiDaoItems() const { return FamilyCounts({ItemType::itQiDaoItem}); }

bool ItemData::GetIsHaveWashAttrByItemId(int item_id) const {
  if (!grid_key_data_list_.IdData) return false;
  auto it = grid_key_data_list_.IdData->find(item_id);
  if (it == grid_key_data_list_.IdData->end()) return false;
  // One record with a wash attribute is enough, and the search stops there. Different records of
  // one id can differ in this, so each has to be looked at.
  for (const ItemPtr& p : it->second)
    if (p->item_id == item_id && !CommonDataManager::GetOneEquipWashAttr(*p).empty()) return true;
  return false;
}
