/*
 * Keeps the storage pages, bag settings and shop purchase ticks in memory, and answers counting
 * questions by walking the records ItemData holds. Storage pages are sparse maps from cell to
 * record, sized from BagConfig at first use; pages, cells and shop places are numbered from 1. The
 * shop ticks are a vector loaded from and saved to one integer, and a shop item reaches its tick
 * through its place in the unfiltered store rows. Loading the ticks must come before changing or
 * saving them, while quick-save loads itself on first read.
 */
#include "game/bag/bag_data.h"

#include <algorithm>

#include "base/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "config/server/server_rows.h"
#include "game/login/login_store.h"
#include "platform/device/platform_adapter.h"
#include "runtime/models/other_data.h"
#include "runtime/status.h"

namespace {

// The text identifies the saved value, so its spelling has to stay: another text would no longer
// find settings already on the device.
constexpr login_store::AccountNumberShare kQuickSaveKey{"bag_qucik_save"};
constexpr login_store::AccountNumberShare kAutoBuyKey{"shop_auto_bug_record"};
constexpr int kCoinMoney = 1;  // COIN_MONEY of the storage money window

// The rows of the bag shop (store 1), or null before the table has loaded.
const std::vector<NPCStoreItemRow>* BagShopRows() {
  if (!NPCStore || NPCStore->empty()) return nullptr;
  return &NPCStore->front().items;
}

// The protection row of a bag shop item: its place in store 1 (from 1) and the row.
std::pair<int, const NPCStoreItemRow*> ShopRowOf(int item_id) {
  const auto* rows = BagShopRows();
  if (!rows) return {0, nullptr};
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i].id == item_id) return {static_cast<int>(i) + 1, &(*rows)[i]};
  // Place 0 is outside the tick range, so GetAutoBuyRecordVal answers NOT_AUTO_BUY for it.
  return {0, nullptr};
}

const ItemConfigRecord* ConfigOf(int item_id) { return ItemData::Config(item_id); }

}  // namespace

int StroagePageCount() { return BagConfig ? std::max(1, StoragePageCells(*BagConfig)) : 1; }

BagData::BagData() : Singleton(this, "[BagData] Attemp to create a singleton twice !") {}

std::vector<BagData::Page>& BagData::Pages() const {
  // The size is fixed by the first call that finds the list empty. BagConfig must be loaded by
  // then, or the storage has a single page.
  if (storage_list.empty()) storage_list.resize(static_cast<size_t>(BagConfig ? std::max(1, BagConfig->nDepotPages) : 1));
  return storage_list;
}

BagData::~BagData() = default;

// ---- storage pages

BagData::Page* BagData::StoragePage(int page) {
  if (page < 1 || page > DepotPages()) return nullptr;
  return &Pages()[static_cast<size_t>(page - 1)];
}

const ItemRecord* BagData::StorageCell(int page, int cell) const {
  if (page < 1 || page > DepotPages()) return nullptr;
  const Page& p = Pages()[static_cast<size_t>(page - 1)];
  auto it = p.find(cell);
  return it == p.end() ? nullptr : &it->second;
}

void BagData::AddStorageList(int storage_id, const std::vector<ItemRecord>& records) {
  Page* page = StoragePage(storage_id);
  if (!page) {
    ErrorLog("[BagData] storage list for page ", storage_id, " of ", DepotPages(), " ignored");
    return;
  }
  const size_t cells = static_cast<size_t>(StroagePageCount());
  if (records.size() > cells)
    ErrorLog("[BagData] storage page ", storage_id, " sent ", records.size(), " records for ", cells,
             " cells; the rest ignored");
  // The list replaces the page: record 0 goes to cell 1, record 1 to cell 2, and so on, before
  // sorting.
  page->clear();
  for (size_t i = 0; i < records.size() && i < cells; ++i) (*page)[static_cast<int>(i) + 1] = records[i];
  SortStorageList();
}

// Sorts each page on its own, so records never move between pages. The sorter works on shared
// pointers, hence the copies; clearing the maps ends the life of record pointers handed out by
// GetStorageItem or GetStorageList.
void BagData::SortStorageList() {
  for (Page& page : Pages()) {
    std::map<int, ItemPtr> in;
    for (const auto& [cell, rec] : page) in[cell] = std::make_shared<const ItemRecord>(rec);
    std::map<int, ItemPtr> sorted = ItemData::GetItemSortByItemTable(in, 1, false);
    page.clear();
    for (const auto& [cell, rec] : sorted) page[cell] = *rec;
  }
}

void BagData::AddOneStorageItem(int storage_id, const ItemRecord& item, int cell) {
  Page* page = StoragePage(storage_id);
  // A bad page or cell is dropped silently; a record already in the cell is overwritten.
  if (!page || cell < 1 || cell > StroagePageCount()) return;
  (*page)[cell] = item;
}

void BagData::DelOneStorageItem(int page, int cell) {
  if (Page* p = StoragePage(page)) p->erase(cell);
}

// Sets the new count on the record with this series and returns its cell. Not found is 0 here,
// while GetStorageItemIndexBySeries uses -1.
int BagData::GetStorageItemChangeCountIndex(int page, int64_t series, int64_t num) {
  Page* p = StoragePage(page);
  if (!p) return 0;
  for (auto& [cell, rec] : *p)
    if (rec.series == series) {
      rec.num = num;
      return cell;
    }
  return 0;
}

int BagData::GetStorageItemIndexBySeries(int page, int64_t series) const {
  if (page < 1 || page > DepotPages()) return -1;
  for (const auto& [cell, rec] : Pages()[static_cast<size_t>(page - 1)])
    if (rec.series == series) return cell;
  return -1;
}

const ItemRecord* BagData::GetStorageItem(int page, int cell) const { return StorageCell(page, cell); }

// Flattens the pages into one index from 0. With 40 cells a page, page 2 cell 3 becomes 1 * 40 + 2
// = 42. Empty cells leave gaps in the keys, and the pointers refer to the page maps themselves.
std::map<int, const ItemRecord*> BagData::GetStorageList() const {
  std::map<int, const ItemRecord*> all;
  const int cells = StroagePageCount();
  for (int p = 1; p <= DepotPages(); ++p)
    for (const auto& [cell, rec] : Pages()[static_cast<size_t>(p - 1)]) all[(p - 1) * cells + (cell - 1)] = &rec;
  return all;
}

int BagData::GetOneEmptyCellOfPage(int page) const {
  if (page < 1 || page > DepotPages()) return -1;
  const Page& p = Pages()[static_cast<size_t>(page - 1)];
  // An empty cell has no map entry, so the first missing key is the answer: with cells 1, 2 and 4
  // taken it is 3.
  for (int c = 1; c <= StroagePageCount(); ++c)
    if (!p.count(c)) return c;
  return -1;
}

std::pair<int, int> BagData::GetOneEmptyStorage() const {
  // The page being shown is preferred; only when it is full or out of range does the search start
  // again from page 1.
  if (int c = GetOneEmptyCellOfPage(storage_cur_page_index); c > 0) return {storage_cur_page_index, c};
  for (int p = 1; p <= DepotPages(); ++p)
    if (int c = GetOneEmptyCellOfPage(p); c > 0) return {p, c};
  return {-1, -1};
}

// Room left is the table's limit minus what is stored. Any kind other than coin is answered with
// the gold limit, and without the table there is no room.
int64_t BagData::GetStorageCanSaveMoney(int money_kind) const {
  if (!BagConfig) return 0;
  if (money_kind == kCoinMoney) return BagConfig->nDepotCoinMax - storage_coin_num;
  return BagConfig->nDepotYbMax - storage_gold_num;
}

// ---- settings

void BagData::SetQuickSave(std::optional<bool> flag) {
  // An unset flag counts as NO. The choice is written to the device at once, so no separate save
  // is needed.
  quick_save = flag.value_or(false) ? QUCIK_SAVE::YES : QUCIK_SAVE::NO;
  kQuickSaveKey.Write(*quick_save);
}

bool BagData::GetQuickSave() {
  // The device is read once; after that the cached value answers, which SetQuickSave keeps in
  // step.
  if (!quick_save) quick_save = static_cast<int>(kQuickSaveKey.Read().value_or(QUCIK_SAVE::NO));
  return *quick_save == QUCIK_SAVE::YES;
}

double BagData::SetCleanupCdEndTime() {
  cleanup_cd_end_time = Status::NowTime + kCleanupCd;
  return cleanup_cd_end_time;
}

// The cooldown counts as over at the exact end time, and also before it was ever started, since
// the end time begins at 0.
bool BagData::GetCleanupCdIsEnd() const { return cleanup_cd_end_time - Status::NowTime <= 0; }

void BagData::LoadAutoBuyRecordTab() {
  // A filled table means the ticks are loaded already; reading again would throw away unsaved
  // changes.
  if (!auto_buy_record_tab_.empty()) return;
  bool first_run = false;
  int64_t value = 0;
  ShareValue stored = PlatformAdapter::GetShareValueByKey(kAutoBuyKey.Key());
  if (const int64_t* n = std::get_if<int64_t>(&stored)) {
    value = *n;
  } else {
    first_run = true;
    if (!std::holds_alternative<std::monostate>(stored))
      DebugLog("[BagData] stored auto-buy ticks are not a number; taken as a first run");
  }
  auto_buy_record_tab_.assign(kAutoBuyTicks, 0);
  // Bit i holds the tick of place i + 1. A stored 5 is binary 101, so places 1 and 3 are ticked.
  for (int i = 0; i < kAutoBuyTicks; ++i) auto_buy_record_tab_[static_cast<size_t>(i)] = (value >> i) & 1;
  // Table defaults apply only when no number was stored. A stored 0 means the player unticked
  // everything and is kept.
  if (!first_run) return;
  if (const auto* rows = BagShopRows())
    for (size_t i = 0; i < rows->size(); ++i)
      if ((*rows)[i].isAutoBuy && (*rows)[i].isDefTick) SetAutoBuyRecordVal(static_cast<int>(i) + 1, 1);
}

// Packs the ticks back into the layout LoadAutoBuyRecordTab reads. Called before loading it would
// store 0, which later reads as a choice and suppresses the defaults. The 64-bit one keeps the
// shift for place 32 clear of the int sign bit.
void BagData::SaveAutoBuyRecordTab() {
  int64_t value = 0;
  for (size_t i = 0; i < auto_buy_record_tab_.size(); ++i)
    if (auto_buy_record_tab_[i]) value |= int64_t{1} << i;
  kAutoBuyKey.Write(value);
}

int BagData::GetAutoBuyRecordVal(int index) const {
  if (index < 1 || index > static_cast<int>(auto_buy_record_tab_.size())) return BAGSHOPAUTOBUYFLAG::NOT_AUTO_BUY;
  return auto_buy_record_tab_[static_cast<size_t>(index - 1)];
}

void BagData::SetAutoBuyRecordVal(int index, int tick) {
  // Shop places beyond kAutoBuyTicks have no tick, so setting them does nothing.
  if (index < 1 || index > static_cast<int>(auto_buy_record_tab_.size())) return;
  auto_buy_record_tab_[static_cast<size_t>(index - 1)] = tick ? 1 : 0;
}

bool BagData::GetCanAutoBuyByItemID(int item_id) const {
  auto [index, row] = ShopRowOf(item_id);
  // Both the table and the player must agree: a tick on a row without isAutoBuy has no effect.
  return row && row->isAutoBuy && GetAutoBuyRecordVal(index) == BAGSHOPAUTOBUYFLAG::AUTO_BUY;
}

void BagData::SetAutoBuyRecordValByItemID(int item_id, int tick) {
  auto [index, row] = ShopRowOf(item_id);
  if (row && row->isAutoBuy) SetAutoBuyRecordVal(index, tick);
}

void BagData::AutoBuyBagShopItem(int item_id) {
  auto [index, row] = ShopRowOf(item_id);
  if (!row || !row->isAutoBuy) return;
  // One piece still in the bag is enough to hold back the purchase.
  if (ItemData::Instance && ItemData::Instance->GetItemNumInBagById(item_id) > 0) return;
  if (GetAutoBuyRecordVal(index) != BAGSHOPAUTOBUYFLAG::AUTO_BUY) return;
  // The role can pay: the row's price in gold (moneyType 3) or coin.
  if (ItemData::Instance && ItemData::Instance->GetItemNumInBagById(0, row->moneyType == 3 ? tagAwardType::qatYuanbao : tagAwardType::qatMoney) < row->moneyCount)
    return;
  if (BagCtrl::Instance) BagCtrl::Instance->SendBuyBagShopItem(item_id);
}

// Drops rows whose limitDay has not been reached but keeps each place from the full table. If row
// 2 is held back, row 3 still carries place 3 and so finds its own tick.
std::vector<std::pair<int, NPCStoreItemRow>> BagData::SelectBagShopItemPlaces() const {
  std::vector<std::pair<int, NPCStoreItemRow>> out;
  const auto* rows = BagShopRows();
  if (!rows) return out;
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i].limitDay <= days) out.emplace_back(static_cast<int>(i) + 1, (*rows)[i]);
  return out;
}

std::vector<NPCStoreItemRow> BagData::SelectBagShopItem() const {
  std::vector<NPCStoreItemRow> out;
  for (auto& [place, row] : SelectBagShopItemPlaces()) out.push_back(std::move(row));
  return out;
}

// ---- bag counting

namespace {
template <class Fn>
void ForEachBagRecord(Fn&& fn) {
  if (!ItemData::Instance) return;
  for (const auto& [cell, rec] : ItemData::Instance->GetBagItemDataList())
    if (rec) fn(*rec);
}
}  // namespace

int BagData::getEQCountByRange(const std::vector<int>& item_ids) const {
  int n = 0;
  ForEachBagRecord([&](const ItemRecord& r) {
    // Counts records, not pieces: a stack of 20 adds one.
    if (std::find(item_ids.begin(), item_ids.end(), r.item_id) != item_ids.end()) ++n;
  });
  return n;
}

// Each bound packs circle * 1000 + level, so 2080 is circle 2, level 80. Circle and level are
// tested separately: from 1050 to 2080 accepts circles 1 to 2 with levels 50 to 80.
int BagData::getEQCountByLevel(std::pair<int, int> range) const {
  const int lo_circle = range.first / 1000, lo_level = range.first % 1000;
  const int hi_circle = range.second / 1000, hi_level = range.second % 1000;
  int n = 0;
  ForEachBagRecord([&](const ItemRecord& r) {
    const ItemConfigRecord* cfg = ConfigOf(r.item_id);
    if (!cfg || cfg->type == 0 || cfg->type >= ItemType::itBabyEquip) return;
    ItemLevel need = ItemData::GetItemLevel(r.item_id);
    if (need.circle >= lo_circle && need.circle <= hi_circle && need.level >= lo_level && need.level <= hi_level) ++n;
  });
  return n;
}

// Type 0 accepts any type. A positive circle is matched alone and the level is ignored; otherwise
// the level is matched alone.
int BagData::getEQCountByLevelAndType(std::pair<int, int> circle_level, int item_type) const {
  int n = 0;
  ForEachBagRecord([&](const ItemRecord& r) {
    if (CommonDataManager::IsWashEquip(r) != 0) return;
    const ItemConfigRecord* cfg = ConfigOf(r.item_id);
    if (!cfg || (item_type != 0 && cfg->type != item_type)) return;
    ItemLevel need = ItemData::GetItemLevel(r.item_id);
    if (circle_level.first > 0 ? need.circle == circle_level.first : need.level == circle_level.second) ++n;
  });
  return n;
}

// Finds stacks that could be joined: same item, same binding, not yet full. With dup 10, stacks of
// 4, 6 and 10 give one entry holding the first two series and count 2. Items with dup 1 or less
// cannot stack.
std::vector<BagData::MergeEntry> BagData::GetCanMergeItemTab() const {
  std::map<std::pair<int, int>, std::vector<int64_t>> groups;
  ForEachBagRecord([&](const ItemRecord& r) {
    const ItemConfigRecord* cfg = ConfigOf(r.item_id);
    if (!cfg || cfg->dup <= 1 || r.num >= cfg->dup) return;
    groups[{r.item_id, r.is_bind}].push_back(r.series);
  });
  std::vector<MergeEntry> out;
  for (auto& [key, series] : groups)
    if (series.size() >= 2) out.push_back({std::move(series), 0});
  for (MergeEntry& e : out) e.count = static_cast<int>(e.tab.size());
  return out;
}

// The total stays unset when the item is not carried. Otherwise it sums the stacks, and the
// pointer is the first record met, borrowed from the bag and not a copy.
std::pair<std::optional<int64_t>, const ItemRecord*> BagData::getItemInfo(int item_id) const {
  std::optional<int64_t> total;
  const ItemRecord* one = nullptr;
  ForEachBagRecord([&](const ItemRecord& r) {
    if (r.item_id != item_id) return;
    total = total.value_or(0) + r.num;
    if (!one) one = &r;
  });
  return {total, one};
}
