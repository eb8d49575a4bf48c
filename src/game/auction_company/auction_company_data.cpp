/*
 * Keeps the listings, the trade records and the watch setting, and works out what the windows
 * derive from them. Listings lie in one vector per list type, and the table in enCosignTab
 * translates between types and tabs, so the methods that take in listing messages can return the
 * tabs to redraw without knowing a window. A listing passes IsSoundRecord before it enters a list.
 * Beside the lists, ac_info marks a type whose follow-up page came back empty, and later messages
 * clear that mark.
 */
#include "game/auction_company/auction_company_data.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"

// Without the language table the text is empty, so a caller can pass the result on without a
// check.
std::string AuctionCompanyText(const char* key) {
  return Language::Instance ? Language::Instance->Text("AuctionCompany", key) : "";
}

// IsConsignTab accepts tabs of the table up to this index; IsListTab sets no such limit.
const int AuctionCompanyData::MaxTabIndex = TabIndex::auction_company_pelloq;

namespace {

// Used for additions, which may name a listing that an earlier page already brought.
bool HasSeries(const std::vector<ConsignItem>& list, int64_t series) {
  return std::any_of(list.begin(), list.end(), [&](const ConsignItem& r) { return r.item.series == series; });
}

bool IsListingCurrency(int deal_type) {
  for (int c : AuctionCompanyData::enCosignPutawayCoinType)
    if (c == deal_type) return true;
  return false;
}

}  // namespace

AuctionCompanyData::AuctionCompanyData() : Singleton(this, "[AuctionCompanyData] Attemp to create a singleton twice !") {}
AuctionCompanyData::~AuctionCompanyData() = default;

const std::map<int, int>& AuctionCompanyData::enCosignTab() {
  // Built once, at the first call, and read in both directions. A new list tab needs its entry
  // here, or its messages are stored but flush no tab. The map is ordered by tab, so if two tabs
  // shared a type the reverse lookup would give the lower one.
  static const std::map<int, int> tabs = {
      {TabIndex::auction_company_world, enServerAuctionList},
      {TabIndex::auction_company_guild, enGuildAuctionList},
      {TabIndex::auction_company_pelloq, enGetConsignPelloqList},
      {TabIndex::auction_company_bidding, enGetConsignSelfAuctionItem},
      {TabIndex::auction_company_putaway, enGetConsignSelfItem},
  };
  return tabs;
}

// ---------------------------------------------------------------------------------- tables

const AuctionCompanyData::FilterData& AuctionCompanyData::GetFilterData() {
  // Built at the first call and then kept, so ConsignmentConfig has to be loaded by then; without
  // it only the two "全部" rows exist.
  if (!filterData) {
    FilterData d;
    d.pos.push_back({0, "全部"});
    d.tiers.push_back({"全部", 0});
    if (ConsignmentConfig) {
      d.pos.insert(d.pos.end(), ConsignmentConfig->EquipPosType.begin(), ConsignmentConfig->EquipPosType.end());
      d.tiers.insert(d.tiers.end(), ConsignmentConfig->ZhuanList.begin(), ConsignmentConfig->ZhuanList.end());
    }
    filterData = std::move(d);
  }
  return *filterData;
}

const AuctionCompanyData::FilterData& AuctionCompanyData::GetFocusData() {
  if (!focusData) {
    FilterData d;
    // Only the tiers get a "全部" row. The positions start with the config's first row because row 1
    // belongs to bit 0 of the watch setting; an extra row on top would shift every tick by one.
    d.tiers.push_back({"全部", 0});
    if (ConsignmentConfig) {
      d.pos = ConsignmentConfig->EquipPosType;
      d.tiers.insert(d.tiers.end(), ConsignmentConfig->ZhuanList.begin(), ConsignmentConfig->ZhuanList.end());
    }
    focusData = std::move(d);
  }
  return *focusData;
}

int AuctionCompanyData::GetRefreshPageNum() const { return ConsignmentConfig ? ConsignmentConfig->pageCount : 0; }

// ---------------------------------------------------------------------------------- tabs

bool AuctionCompanyData::IsConsignTab(int tab) { return enCosignTab().count(tab) > 0 && tab <= MaxTabIndex; }

bool AuctionCompanyData::IsListTab(int tab) { return enCosignTab().count(tab) > 0; }

bool AuctionCompanyData::IsListType(int list_type) {
  for (const auto& [tab, type] : enCosignTab())
    if (type == list_type) return true;
  return false;
}

// An unknown tab comes back unchanged and looks like a list type, so the callers in this class ask
// IsListTab first.
int AuctionCompanyData::GetConsignInfoType(int tab) {
  auto it = enCosignTab().find(tab);
  return it == enCosignTab().end() ? tab : it->second;
}

// Has the same fallback in the other direction, which is why IsListType is asked before the result
// is used as a tab.
int AuctionCompanyData::GetConsignTabIndex(int list_type) {
  for (const auto& [tab, type] : enCosignTab())
    if (type == list_type) return tab;
  return list_type;
}

std::vector<int> AuctionCompanyData::GetConsignTabIndexList() {
  std::vector<int> out;
  for (const auto& [tab, type] : enCosignTab())
    if (IsConsignTab(tab)) out.push_back(tab);
  return out;
}

// ---------------------------------------------------------------------------------- stores

std::vector<ConsignItem> AuctionCompanyData::GetAuctionCompanyData(int list_type) const {
  // The caller gets a copy that later messages do not touch; FindList gives the stored list
  // itself.
  const std::vector<ConsignItem>* l = FindList(list_type);
  return l ? *l : std::vector<ConsignItem>();
}

const std::vector<ConsignItem>* AuctionCompanyData::FindList(int list_type) const {
  // find creates no entry for an unknown type, as brackets would. The pointer leads to the live
  // vector, so a later message can change its rows and invalidate iterators into it.
  auto it = auctioncompany_data.find(list_type);
  return it == auctioncompany_data.end() ? nullptr : &it->second;
}

bool AuctionCompanyData::GetIsACIgnoreRefresh(int list_type) const {
  auto it = ac_info.find(list_type);
  // A type without an entry counts as false.
  return it != ac_info.end() && it->second;
}

std::vector<ConsignRecordItem> AuctionCompanyData::GetTraceRecordData(int page, int type) const {
  auto p = record_data.find(page);
  if (p == record_data.end()) return {};
  auto t = p->second.find(type);
  return t == p->second.end() ? std::vector<ConsignRecordItem>() : t->second;
}

void AuctionCompanyData::SetConsignRedNotice(std::optional<int> value) {
  // Stored before the reminder is triggered, because the controller's GetRemindNum reads this
  // value.
  consignRedNotice = value;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::AuctionCompany);
}

bool AuctionCompanyData::IsSoundRecord(const ConsignItem& rec, const char* from) {
  // The first failing field is the one logged: price -1 with count 0 is reported as price. A price
  // of 0 passes, a count of 0 does not.
  const char* field = rec.price < 0 ? "price" : rec.item.num < 1 ? "item.num" : rec.sell_time == 0 ? "sell_time" : nullptr;
  if (!field) return true;
  DebugLog("[AuctionCompanyData] ", from, ": listing ", rec.item.series, " dropped: ", field, " out of range");
  return false;
}

std::optional<int> AuctionCompanyData::SetAuctionCompanyData(const SCConsignItemList& msg) {
  // Cleared for each answer; the test after the loop sets it again when this page is an empty
  // follow-up.
  ac_info[msg.op_type] = false;
  std::vector<ConsignItem>& list = auctioncompany_data[msg.op_type];
  // With 20 rows held, a page of 10 sound rows leaves 30 when is_add is above 0, and otherwise 10.
  if (msg.is_add <= 0) list.clear();
  // Appending at the end keeps the cost of a page linear in the page, whatever the list holds.
  list.reserve(list.size() + msg.list.size());
  for (const ConsignItem& r : msg.list)
    if (IsSoundRecord(r, "SCConsignItemList")) list.push_back(r);
  // Judged by the message and not by the rows kept, so a page whose rows were all dropped does not
  // count as the end. An empty first page does not set the mark either.
  if (msg.is_add > 0 && msg.list.empty()) ac_info[msg.op_type] = true;
  if (!IsListType(msg.op_type)) {
    DebugLog("[AuctionCompanyData] SCConsignItemList: op_type ", msg.op_type, " is no list of a tab; stored, nothing drawn");
    return std::nullopt;
  }
  return GetConsignTabIndex(msg.op_type);
}

std::vector<int> AuctionCompanyData::UpdateAuctionCompanyData(const SCConsignUpdateItem& msg, int selected_tab) {
  std::vector<int> tabs;
  // Notes each tab once, in the order first met, so one message does not flush the same tab twice.
  auto note_tab = [&](int list_type) {
    if (!IsListType(list_type)) return;
    const int tab = GetConsignTabIndex(list_type);
    if (std::find(tabs.begin(), tabs.end(), tab) == tabs.end()) tabs.push_back(tab);
  };
  // The list shown: that of the tab selected last, list 0 when none has been since the release.
  std::optional<int> shown;
  if (selected_tab == 0) shown = enServerAuctionList;
  else if (IsListTab(selected_tab)) shown = GetConsignInfoType(selected_tab);
  if (shown) {
    // Done before the type of update is known, so the shown tab is returned for redrawing even
    // when no row changes.
    ac_info[*shown] = false;
    note_tab(*shown);
  }

  switch (msg.update_type) {
    case enCosignUpdateItemDel:
    case enCosignUpdateItemChange: {
      const bool del = msg.update_type == enCosignUpdateItemDel;
      const int64_t series = del ? msg.item_guid : msg.item.item.series;
      // A record that fails the test replaces nothing, but the shown tab noted above is still
      // returned.
      if (!del && !IsSoundRecord(msg.item, "SCConsignUpdateItem")) return tabs;
      // One listing can stand in several lists, so all of them are searched. If it is deleted from
      // the world and bidding lists while the bidding tab is selected, the result is bidding, then
      // world.
      for (auto& [type, list] : auctioncompany_data) {
        auto it = std::find_if(list.begin(), list.end(), [&](const ConsignItem& r) { return r.item.series == series; });
        if (it == list.end()) continue;
        // erase invalidates the iterator, which is not used again in this turn. A change
        // overwrites the row where it stands, so the order of the list stays.
        if (del) list.erase(it);
        else *it = msg.item;
        ac_info[type] = false;
        note_tab(type);
      }
      return tabs;
    }
    case enCosignUpdateItemAdd: {
      // An addition is filed under the list on screen, so without one there is no place for it.
      if (!shown) {
        DebugLog("[AuctionCompanyData] SCConsignUpdateItem: addition of ", msg.item.item.series, " dropped: tab ",
                 selected_tab, " shows no list");
        return tabs;
      }
      if (!IsSoundRecord(msg.item, "SCConsignUpdateItem")) return tabs;
      std::vector<ConsignItem>& list = auctioncompany_data[*shown];
      // A series already held keeps its present row; the addition neither doubles nor replaces it.
      if (!HasSeries(list, msg.item.item.series)) list.push_back(msg.item);
      return tabs;
    }
    default:
      DebugLog("[AuctionCompanyData] SCConsignUpdateItem: update_type ", msg.update_type, " unknown; nothing changed");
      return tabs;
  }
}

void AuctionCompanyData::SetTraceRecordData(const SCConsignRecordList& msg) {
  // Replaces what was held for this page and type; other pages stay.
  record_data[msg.record_page][msg.record_type] = msg.list;
}

void AuctionCompanyData::ResetAuctionCompanyData(int tab) {
  if (tab == TabIndex::auction_company_record) {
    // All pages and types go together.
    record_data.clear();
    return;
  }
  if (!IsListTab(tab)) return;  // the watch tab holds no list
  auctioncompany_data[GetConsignInfoType(tab)].clear();
}

size_t AuctionCompanyData::RemoveExpired(int list_type, int64_t now_mini) {
  auto it = auctioncompany_data.find(list_type);
  if (it == auctioncompany_data.end()) return 0;
  // The moment itself counts as expired: at 1000, rows with 999 and 1000 go and 1001 stays. The
  // result is the number removed.
  return std::erase_if(it->second, [&](const ConsignItem& r) { return r.sell_time <= now_mini; });
}

// ---------------------------------------------------------------------------------- watch setting

AuctionCompanyData::FocusServerData AuctionCompanyData::DecodeFocusSetting(int64_t value, size_t pos_rows,
                                                                           size_t tier_rows) {
  FocusServerData d;
  // The tier lies above bit 16 and the position ticks start at bit 0. For example, 131077 is 2 *
  // 65536 + 5: tier 2, with rows 1 and 3 ticked when the table has them. A negative value gives a
  // negative tier, which falls back to 0 below.
  const int64_t tier = value >> 16;
  // tier_rows counts "全部" as its first row: the setting names row tier + 1.
  d.select_index = tier >= 0 && static_cast<size_t>(tier) < tier_rows ? static_cast<int>(tier) : 0;
  // Rows past the limit get no entry, and EncodeFocusSetting ignores the same rows, so both
  // directions agree.
  const size_t rows = std::min(pos_rows, kMaxConsignEquipPosRows);
  for (size_t i = 1; i <= rows; ++i) d.select_data[static_cast<int>(i)] = ((value >> (i - 1)) & 1) != 0;
  return d;
}

int64_t AuctionCompanyData::EncodeFocusSetting(const FocusServerData& data) {
  // Mirrors the decoding: index 2 with rows 1 and 3 ticked gives 131072 + 1 + 4 = 131077. A
  // negative index is stored as 0, and the widening comes before the shift.
  int64_t v = static_cast<int64_t>(std::max(data.select_index, 0)) << 16;
  for (const auto& [row, ticked] : data.select_data)
    if (ticked && row >= 1 && row <= static_cast<int>(kMaxConsignEquipPosRows)) v |= int64_t{1} << (row - 1);
  return v;
}

const AuctionCompanyData::FocusServerData& AuctionCompanyData::GetFocusServerData() {
  const FilterData& focus = GetFocusData();
  const int64_t value =
      RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_CONSIGN_GUAN_ZHU) : 0;
  // Decoded anew on each call into one member, so the returned reference shows the latest call's
  // result. Without RoleData the value is 0: the first tier and no ticks.
  focus_s_data = DecodeFocusSetting(value, focus.pos.size(), focus.tiers.size());
  return focus_s_data;
}

// ---------------------------------------------------------------------------------- what may be listed

std::vector<ItemPtr> AuctionCompanyData::GetPutawayBagList() const {
  std::vector<ItemPtr> out;
  ItemData* items = ItemData::Instance;
  if (!items) return out;
  // Returns the config instead of a plain yes, so the equipment loop can take the grade from it
  // without a second lookup.
  auto sellable = [&](const ItemPtr& r) -> const ItemConfigRecord* {
    if (!r || r->is_bind != 0) return nullptr;
    const ItemConfigRecord* cfg = items->GetItemConfig(r->item_id);
    return cfg && IsListingCurrency(cfg->dealType) ? cfg : nullptr;
  };
  for (const ItemPtr& r : items->GetBagOtherList())
    if (sellable(r)) out.push_back(r);
  std::vector<std::pair<int, ItemPtr>> equips;
  for (const ItemPtr& r : items->GetBagAllEquipList())
    if (const ItemConfigRecord* cfg = sellable(r)) equips.emplace_back(cfg->grade, r);
  // Only the grade is compared, and the stable sort keeps bag order within a grade: grades 3, 1, 3
  // become 1, 3, 3 with the two threes in their old order. Equipment follows all other items in
  // the result.
  std::stable_sort(equips.begin(), equips.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [grade, r] : equips) out.push_back(std::move(r));
  return out;
}

int64_t AuctionCompanyData::TotalPrice(int64_t per_item, int64_t count, int64_t series) {
  // Also keeps a count of 0 away from the division below.
  if (per_item <= 0 || count <= 0) return 0;
  // Tested by division, since the product itself could overflow. With count 10 the highest price
  // that passes is 922337203685477580; one more returns the largest value.
  if (per_item > std::numeric_limits<int64_t>::max() / count) {
    DebugLog("[AuctionCompanyData] listing ", series, ": price x count leaves 64 bits; shown as the largest value");
    return std::numeric_limits<int64_t>::max();
  }
  return per_item * count;
}

bool AuctionCompanyData::HoldsListing(int64_t series) const {
  // Searches every stored list, also those of types without a tab, so a listing counts as gone
  // only when none of them has it.
  for (const auto& [type, list] : auctioncompany_data)
    for (const ConsignItem& r : list)
      if (r.item.series == series) return true;
  return false;
}
