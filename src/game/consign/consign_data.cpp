/*
 * Holds the market list and the player's own listings, and filters the market by the chosen type,
 * level and profession. Incoming lists pass through Stored, which turns remaining times into end
 * times; reading the market then prunes what has run out. Choices are kept as 1-based indexes per
 * tag and resolved against the configuration table when they are read. GetSearchChoiceItemDataList
 * joins the two, keeping the listings that Passes accepts.
 */
#include "game/consign/consign_data.h"

#include "base/log.h"
#include "config/tables/item_config.h"
#include "game/consign/consignment_type.h"
#include "game/time/time_ctrl.h"

namespace {

constexpr const char* kTags[] = {"type", "level", "profession"};

int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }

std::vector<ConsignChoiceEntry> Entries(const std::vector<ConsignmentFilterRow>& rows, int kind) {
  std::vector<ConsignChoiceEntry> out;
  for (const ConsignmentFilterRow& r : rows) out.push_back(ConsignChoiceEntry{r.name, r.value, {}, kind});
  return out;
}

// Whether an item passes the three chosen entries (T, L, P).
bool Passes(const ItemConfigRecord& cfg, const ConsignChoiceEntry& t, const ConsignChoiceEntry& l, const ConsignChoiceEntry& p) {
  // Values 1 to 9 are compared with the item type itself, so 3 rejects an item of type 5. Value 10
  // accepts only itFastMedicaments, 11 and 12 accept types from 100 up, and 0 does not filter.
  if (t.value >= 1 && t.value <= 9 && cfg.type != t.value) return false;
  if (t.value == 10 && cfg.type != ItemType::itFastMedicaments) return false;
  if ((t.value == 11 || t.value == 12) && cfg.type < 100) return false;
  const std::vector<ItemUseCond> conds = cfg.conds.value_or(std::vector<ItemUseCond>{});
  // Returns whether a condition of this kind exists and whether none of them failed. An item
  // without such a condition gives {false, true}, and each caller decides if that passes.
  auto all = [&](int cond, auto ok) {
    bool any = false;
    for (const ItemUseCond& c : conds)
      if (c.cond == cond) {
        any = true;
        if (!ok(c.value)) return std::pair<bool, bool>{true, false};
      }
    return std::pair<bool, bool>{any, true};
  };
  if (l.kind == ConsignChoiceEntry::Circle) {
    const auto [any, ok] = all(UseCondition::ucMinCircle, [&](int64_t v) { return v >= l.value; });
    // For circle 2, an item that requires circle 3 passes, while one that requires 1 or has no
    // circle condition is rejected.
    if (!any || !ok) return false;
  } else if (l.kind == ConsignChoiceEntry::Level && l.value != 0) {
    const auto [any, ok] = all(UseCondition::ucLevel, [&](int64_t v) { return v >= l.value; });
    (void)any;  // an item without a level condition passes
    // For level 50, a required level of 60 passes and 40 fails.
    if (!ok) return false;
  }
  if (p.value != 0) {
    const auto [any, ok] = all(UseCondition::ucJob, [&](int64_t v) { return v == p.value; });
    // The job must match exactly, and an item without a job condition is rejected too.
    if (!any || !ok) return false;
  }
  return true;
}

}  // namespace

ConsignData::ConsignData() : Singleton(this, "[ConsignData] Attemp to create a singleton twice !") { InitChoiceData(); }

ConsignItemList ConsignData::Stored(const ConsignItemList& msg) {
  ConsignItemList list = msg;
  const int64_t now = Now();
  // At server time 1000, a remaining time of 300 is stored as 1300. The field changes its meaning
  // here, so a list must pass through only once.
  for (ConsignItemRecord& r : list.item_list) r.remain_time = now + r.remain_time;
  return list;
}

void ConsignData::SetSearchConsignItemsData(const ConsignItemList& msg) { search_consign_items_data = Stored(msg); }

void ConsignData::SetMyConsignItemsData(const ConsignItemList& msg) { my_consign_items_data = Stored(msg); }

// Reading also prunes the stored list for good. The result refers to the member itself, so a later
// read or a new message changes what the caller sees.
const std::optional<ConsignItemList>& ConsignData::GetSearchConsignItemsData() {
  if (!search_consign_items_data) return search_consign_items_data;
  std::vector<ConsignItemRecord>& list = search_consign_items_data->item_list;
  const int64_t now = Now();
  // Going backwards keeps the indexes still to be visited valid after an erase.
  for (size_t i = list.size(); i-- > 0;) {
    ConsignItemRecord& r = list[i];
    if (!r.item_data) {
      DebugLog("[ConsignData] listing ", r.item_handle, " has no item_data: dropped");
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // A listing stays only if its end time lies after now + kMinRemain and no later than now +
    // kMaxRemain.
    if (r.remain_time <= now + kMinRemain || r.remain_time > now + kMaxRemain)
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  search_consign_items_data->item_num = static_cast<int>(list.size());
  return search_consign_items_data;
}

std::vector<ConsignChoiceEntry> ConsignData::GetSearchChoiceData(const std::string& tag) {
  const ConsignmentTypeTable* t = ConsignmentType.get();
  if (!t) return {};
  if (tag == "type") {
    std::vector<ConsignChoiceEntry> out;
    for (const ConsignmentGroup& g : t->typeList) out.push_back(ConsignChoiceEntry{g.name, g.value, g.types, ConsignChoiceEntry::Type});
    return out;
  }
  if (tag == "level") {
    // Circles follow the levels in one numbering: with 5 levels, index 6 is the first circle. The
    // entry's kind tells Passes which condition to test.
    std::vector<ConsignChoiceEntry> out = Entries(t->levels, ConsignChoiceEntry::Level);
    for (ConsignChoiceEntry& e : Entries(t->circles, ConsignChoiceEntry::Circle)) out.push_back(std::move(e));
    return out;
  }
  if (tag == "profession") return Entries(t->jobs, ConsignChoiceEntry::Profession);
  return {};
}

void ConsignData::InitChoiceData() {
  for (const char* tag : kTags) cur_choice_index_list[tag] = 1;
}

void ConsignData::SetNowChoiceData(const std::string& tag, std::optional<int> index) {
  // An absent, zero or negative index falls back to the first entry. The upper end is not checked
  // here but in GetNowChoiceData.
  cur_choice_index_list[tag] = index && *index > 0 ? *index : 1;
}

int ConsignData::GetNowChoiceIndex(const std::string& tag) const {
  auto it = cur_choice_index_list.find(tag);
  return it == cur_choice_index_list.end() ? 1 : it->second;
}

std::optional<ConsignChoiceEntry> ConsignData::GetNowChoiceData(const std::string& tag) const {
  const std::vector<ConsignChoiceEntry> list = GetSearchChoiceData(tag);
  const int index = GetNowChoiceIndex(tag);
  if (index < 1 || static_cast<size_t>(index) > list.size()) return std::nullopt;
  // Index 3 reads list[2].
  return list[static_cast<size_t>(index - 1)];
}

std::optional<std::vector<ConsignItemRecord>> ConsignData::GetSearchChoiceItemDataList() {
  const std::optional<ConsignItemList>& market = GetSearchConsignItemsData();
  // Nothing means that no market list has been stored yet; an empty vector means that no listing
  // matched.
  if (!market) return std::nullopt;
  const ConsignChoiceEntry none;
  const ConsignChoiceEntry t = GetNowChoiceData("type").value_or(none);
  const ConsignChoiceEntry l = GetNowChoiceData("level").value_or(none);
  const ConsignChoiceEntry p = GetNowChoiceData("profession").value_or(none);
  // Without a filter the list is returned whole, including items that have no configuration; with
  // one, those are left out.
  if (t.value == 0 && l.value == 0 && p.value == 0) return market->item_list;
  std::vector<ConsignItemRecord> out;
  for (const ConsignItemRecord& r : market->item_list) {
    const ItemConfigRecord* cfg = r.item_data ? ItemData::Config(r.item_data->item_id) : nullptr;
    if (cfg && Passes(*cfg, t, l, p)) out.push_back(r);
  }
  return out;
}

std::map<int, ItemPtr> ConsignData::GetBagItemDataList() {
  std::map<int, ItemPtr> out;
  const ItemData* items = ItemData::Instance;
  if (!items) return out;
  int n = 0;
  for (const auto& [cell, record] : items->GetBagItemDataList()) {
    (void)cell;
    // Unbound items are renumbered from 0 and their cells dropped: cells 2, 5 and 9 with 5 bound,
    // visited in that order, become keys 0 and 1.
    if (record && record->is_bind == 0) out[n++] = record;
  }
  return out;
}
