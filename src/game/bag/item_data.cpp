// ItemData: construction, the grid and its writers, the lists, the counts and the readers.
#include "game/bag/item_data.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "base/log.h"
#include "config/tables/client_tables.h"
#include "config/tables/effect_table.h"
#include "core/render_unit.h"
#include "game/common/currency_attr.h"
#include "game/common/item_num_hook.h"
#include "game/common/money_type.h"
#include "game/common/res_path_ui.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// The main role's attributes: the role model's when it exists, else the main role record's.
int64_t Attr(OBJ_ATTR key) {
  if (RoleData::Instance) return RoleData::Instance->GetAttr(key);
  // With neither source present this gives 0, which SetDataList reads as "bag size not known" and
  // AddOneItem as a bag without free cells.
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo()[key] : 0;
}
int64_t OtherAttr(OTHER_OBJ_ATTR key) {
  if (RoleData::Instance) return RoleData::Instance->GetOtherAttr(key);
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo()[key] : 0;
}

// The role's amount of the currency an award type names (item id 0 of the counts).
int64_t CurrencyAmount(int award_type) {
  // The award type is first mapped to an attribute key. Its `other` flag tells which of the two
  // attribute enumerations the key belongs to, so the cast must follow the flag. An award type
  // that maps to no attribute counts as 0.
  const std::optional<MoneyAttrKey> holder = CurrencyAttrOf(award_type);
  if (!holder) return 0;
  return holder->other ? OtherAttr(static_cast<OTHER_OBJ_ATTR>(holder->key)) : Attr(static_cast<OBJ_ATTR>(holder->key));
}

// Read anew on each call, so a change of the role's bag size takes effect at once and needs no
// upkeep here.
int64_t BagCellCount() { return Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT); }

// One static vector, so that readers returning a const reference have something that outlives the
// call when their list was never built.
const std::vector<ItemPtr>& EmptyList() {
  static const std::vector<ItemPtr> empty;
  return empty;
}

}  // namespace

ItemData::ItemData() : Singleton(this, "[ItemData] Attemp to create a singleton twice !") {
  // These keys compete with plain item type numbers in SortKey. Ids 30, 33 and 34 get 0 and
  // function items get 0.5, so both groups come before every type numbered 1 or higher, and the
  // three ids come before other function items.
  sort_tables_.bagSortTbale = {{30, 0}, {33, 0}, {34, 0}};
  sort_tables_.bagSortTypeTable = {{ItemType::itFunctionItem, 0.5}};
  if (Runner::Instance) Runner::Instance->AddRunObj(this, kRunPriority);
  // The lambdas installed from here on capture nothing and reach the model through Instance, so
  // each must cope with Instance being null. Here the count is then 0.
  SetItemNumInBagHook([](int item_id, std::optional<int> bind_type) {
    return Instance ? Instance->GetItemNumInBagById(item_id, bind_type) : 0;
  });
  BaseCell::SetItemLookup([](int item_id) -> std::optional<BaseCell::ItemShow> {
    const ItemConfigRecord* cfg = Config(item_id);
    if (!cfg) return std::nullopt;
    BaseCell::ItemShow show{ResPath::GetItem(cfg->icon), cfg->show_quality, ""};
    // Quality above white gets a frame whose name is built from the number, for example
    // "quality_3" for quality 3. For white and below the frame stays the empty string set above.
    if (cfg->show_quality > GameEnum::ITEM_COLOR_WHITE)
      show.quality_frame = ResPath::GetCommon(Str("quality_", cfg->show_quality));
    return show;
  });
  // A cell with the quality effect on plays the interface effect of its item's quality
  // (ItemShowEffect of the effect table), looping, over the icon.
  BaseCell::SetQualityEffectMaker([](int quality) -> std::unique_ptr<Node> {
    if (!Instance) return nullptr;
    // The table is fetched at the first effect wanted and then kept. One set earlier through
    // SetEffectConfig is already in place and is used instead.
    if (!Instance->effect_cfg_) Instance->effect_cfg_ = GetEffectConfig();
    if (!Instance->effect_cfg_) return nullptr;
    auto it = Instance->effect_cfg_->ItemShowEffect.find(quality);
    // A quality without a row and a row whose effect id is 0 or negative both mean that the cell
    // gets no effect.
    if (it == Instance->effect_cfg_->ItemShowEffect.end() || it->second <= 0) return nullptr;
    return RenderUnit::CreateEffect(it->second);
  });
  CommonCell::SetAwardTypeLookup([](int award_type) { return GetVirtualItemId(award_type); });
  // Item links in rich texts ("{i;id}") show the item's name in its colour, not its id.
  RichTextUtil::SetItemNameLookup([](int item_id) -> std::optional<std::pair<std::string, Color3B>> {
    const ItemConfigRecord* cfg = Config(item_id);
    if (!cfg || !Instance) return std::nullopt;
    const C3b c = Instance->GetItemColor(item_id);
    return std::make_pair(cfg->name, Color3B{c.r, c.g, c.b});
  });
}

// Takes back each lookup the constructor installed in the other modules, so a hook added there
// needs its counterpart here.
ItemData::~ItemData() {
  SetItemNumInBagHook(nullptr);
  BaseCell::SetItemLookup(nullptr);
  BaseCell::SetQualityEffectMaker(nullptr);
  CommonCell::SetAwardTypeLookup(nullptr);
  RichTextUtil::SetItemNameLookup(nullptr);
}

void ItemData::Update(double, double) {}

// ---------------------------------------------------------------------------------- writers

void ItemData::SetDataList(const std::vector<ItemRecord>& list) {
  grid_data_list.clear();
  // Series seen so far. Every writer finds its record by series alone, so the grid must hold each
  // series once.
  std::set<int64_t> seen;
  int cell = 0;
  // The bag's records fill at most its cells (all the slots there are while its size is not
  // known); records of storage slots, which the list may carry too, at most the storage's slots.
  const int64_t bag_cells = BagCellCount() > 0 ? BagCellCount() : COMMON_CONSTS::MAX_BAG_COUNT;
  int64_t in_bag = 0, in_storage = 0;
  size_t dropped = 0;
  for (const ItemRecord& r : list) {
    // The server slot decides which of the two limits a record counts against. A record without a
    // slot counts as a bag record.
    const bool storage_slot = r.index && *r.index >= COMMON_CONSTS::MAX_BAG_COUNT;
    // The limit is tested before the duplicate check, so a repeated series arriving after its area
    // is full is counted as dropped and not logged as a duplicate.
    if ((storage_slot ? in_storage : in_bag) >= (storage_slot ? COMMON_CONSTS::MAX_BAG_COUNT : bag_cells)) {
      ++dropped;
      continue;
    }
    if (!seen.insert(r.series).second) {
      ErrorLog("[ItemData] the bag list holds series ", r.series, " twice (item ", r.item_id,
               "); the first record is kept");
      continue;
    }
    ++(storage_slot ? in_storage : in_bag);
    // Cells are handed out consecutively in list order, whatever the server slot says. These
    // numbers are temporary, since SortBagList below renumbers the grid. The record is copied, so
    // the caller's list may go away.
    grid_data_list[cell++] = std::make_shared<ItemRecord>(r);
  }
  if (dropped > 0)
    ErrorLog("[ItemData] SCRoleBagItemList.item_list: ", list.size(), " records for a bag of ", bag_cells,
             " cells; ", dropped, " past its cells dropped");
  SortBagList();
  InitBagStoneList();
  InitBagRuneList();
  InitBagRuneIdentifyList();
}

void ItemData::SortBagList() {
  // Sorting also renumbers from cell 0, which closes the gaps deletions left: records in cells 0,
  // 2 and 5 end up in 0, 1 and 2. Passing true rebuilds the grid key index in the new order.
  grid_data_list = GetItemSortByItemTable(grid_data_list, 0, true);
  // Reads the grid, so it has to come after the sorted map is assigned. The notice comes last so
  // that it reports lists that are already current.
  HandleSortItemDataList();
  NoticeItemChange(ITEM_CHANGE_TYPE::LIST);
}

void ItemData::AddOneItem(const ItemRecord& record, int reason) {
  // A known series becomes an update, because a second cell for it would be counted twice and
  // CellOfSeries would only ever find the first. On this path the reason is not passed on and the
  // gain hook is not called.
  if (CellOfSeries(record.series)) {
    ErrorLog("[ItemData] an addition of series ", record.series, " (item ", record.item_id,
             ") that the bag already holds; taken as its new record");
    BagItemInfoChange(record);
    return;
  }
  const int64_t cells = BagCellCount();
  std::optional<int> free_cell;
  // Takes the lowest free cell and leaves the others where they are: with cells 0, 1 and 3
  // occupied the new record goes to 2. Sorted order returns only with the next SortBagList. A cell
  // count of 0 skips the loop and ends in the full-bag branch.
  for (int cell = 0; cell < cells; ++cell)
    if (!grid_data_list.count(cell)) {
      free_cell = cell;
      break;
    }
  if (!free_cell) {
    // The server holds the item: keep it out of the grid but say so, so the full list is asked again.
    ErrorLog("[ItemData] the bag is full: series ", record.series, " item ", record.item_id, " has no cell");
    if (bag_full_hook_) bag_full_hook_(record);
    return;
  }
  ItemPtr p = std::make_shared<ItemRecord>(record);
  // Grid, index and lists all receive this same pointer, and they are updated before anyone is
  // notified.
  grid_data_list[*free_cell] = p;
  HandleGridKeyData("add", p);
  HandleSortItemDataList();
  ChangeBagStoneListByItemID(p->item_id, p->num, "add");
  ChangeBagRuneList(p, true);
  ChangeBagRuneIdentifyList(p, true);
  NoticeItemChange(ITEM_CHANGE_TYPE::ADD, p->item_id, *free_cell, p->series, reason);
  if (get_item_hook_) get_item_hook_(p->item_id);
}

void ItemData::DeleteOneItem(int64_t series) {
  std::optional<int> cell = CellOfSeries(series);
  if (!cell) {
    ErrorLog("[ItemData] SCDeleteOneItem.series ", series, " is not in the bag, dropped");
    return;
  }
  // This copy of the pointer keeps the record alive after the erase, as the index, the rune lists
  // and the notice still need its id, count and series. The emptied cell stays a gap and other
  // records keep their cells.
  ItemPtr p = grid_data_list[*cell];
  grid_data_list.erase(*cell);
  HandleGridKeyData("delete", p);
  HandleSortItemDataList();
  ChangeBagStoneListByItemID(p->item_id, p->num, "delete");
  ChangeBagRuneList(p, false);
  ChangeBagRuneIdentifyList(p, false);
  NoticeItemChange(ITEM_CHANGE_TYPE::DEL, p->item_id, *cell, p->series);
}

void ItemData::BagItemNumChange(int64_t series, int64_t num) {
  std::optional<int> cell = CellOfSeries(series);
  if (!cell) {
    ErrorLog("[ItemData] SCItemChangeNum.series ", series, " is not in the bag, dropped");
    return;
  }
  ItemPtr p = grid_data_list[*cell];
  // Must be read before the write below. The record is shared, so afterwards the old count is
  // found nowhere else and the index could not work out the difference.
  const int64_t old = p->num;
  // Changed in place, so the sorted lists show the new count without a rebuild; order and
  // positions do not depend on it. A count of 0 does not remove the record, which takes
  // DeleteOneItem.
  Mutable(p).num = num;
  HandleGridKeyData("change", p, old);
  ChangeBagRuneList(p, true, num);
  ChangeBagRuneIdentifyList(p, true, num);
  NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, p->item_id, *cell, p->series);
  // Only growth counts as a gain: 3 to 5 calls the hook, while 5 to 3 or an equal count does not.
  if (num > old && get_item_hook_) get_item_hook_(p->item_id);
  ChangeBagStoneListByItemID(p->item_id, num, "change");
}

void ItemData::BagItemInfoChange(const ItemRecord& record) {
  std::optional<int> cell = CellOfSeries(record.series);
  if (!cell) {
    ErrorLog("[ItemData] SCOneItemInfoChange.equip series ", record.series, " is not in the bag, dropped");
    return;
  }
  ItemPtr old = grid_data_list[*cell];
  auto fresh = std::make_shared<ItemRecord>(record);
  // The server slot is carried over from the old record, and whatever slot the incoming record
  // names is ignored.
  fresh->index = old->index;
  ItemPtr p = fresh;
  // Unlike a count change this swaps in a new object, so the index needs both records: the old one
  // to take out and the new one to put in.
  HandleGridKeyData("extra_change", p, old);
  grid_data_list[*cell] = p;
  // Needed because the All list still points at the old object until it is rebuilt from the grid.
  HandleSortItemDataList();
  NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, old->item_id, *cell, p->series);
}

// ---------------------------------------------------------------------------------- lists

void ItemData::HandleSortItemDataList() {
  BagSortList& all = sort_itemdata_list[Bag_Type::All];
  all.data_list.clear();
  all.index_list.clear();
  for (const auto& [cell, p] : grid_data_list) {  // cells ascending
    all.data_list.push_back(p);
    // The size is taken after the push, so the first record gets position 1.
    all.index_list[p->series] = static_cast<int>(all.data_list.size());
  }
  // The equipment and other lists are only marked stale. Several writes in a row thus cost one
  // split, done when a reader next asks for it.
  is_refresh_dirty = true;
}

void ItemData::RebuildSplitLists() {
  // Splits the All list in its order, and each part numbers its own positions. With equipment A,
  // item B and equipment C, the equipment list holds A at 1 and C at 2, and the other list holds B
  // at 1.
  BagSortList equip, other;
  auto it = sort_itemdata_list.find(Bag_Type::All);
  if (it != sort_itemdata_list.end())
    for (const ItemPtr& p : it->second.data_list) {
      BagSortList& l = GetIsEquip(p->item_id) ? equip : other;
      l.data_list.push_back(p);
      l.index_list[p->series] = static_cast<int>(l.data_list.size());
    }
  sort_itemdata_list[Bag_Type::Equip] = std::move(equip);
  sort_itemdata_list[Bag_Type::Other] = std::move(other);
  is_refresh_dirty = false;
}

const std::vector<ItemPtr>& ItemData::GetBagSortItemDataList() const {
  auto it = sort_itemdata_list.find(Bag_Type::All);
  return it == sort_itemdata_list.end() ? EmptyList() : it->second.data_list;
}

// Builds a fresh list from the grid on every call and returns it by value, so it works on a const
// model and does not touch the cached lists. An unknown bag type gives an empty list.
BagSortList ItemData::GetItemDataList(int bag_type) const {
  BagSortList l;
  if (bag_type != Bag_Type::All && bag_type != Bag_Type::Equip && bag_type != Bag_Type::Other) return l;
  for (const auto& [cell, p] : grid_data_list) {
    // For Equip this keeps records whose GetIsEquip is true, for Other those where it is false.
    if (bag_type != Bag_Type::All && GetIsEquip(p->item_id) != (bag_type == Bag_Type::Equip)) continue;
    l.data_list.push_back(p);
    l.index_list[p->series] = static_cast<int>(l.data_list.size());
  }
  return l;
}

const std::vector<ItemPtr>& ItemData::GetBagAllEquipList() {
  // The reference returned below is to the cached list, whose contents are replaced by the next
  // rebuild. Callers that keep entries longer should copy the pointers.
  if (is_refresh_dirty || !sort_itemdata_list.count(Bag_Type::Equip)) RebuildSplitLists();
  return sort_itemdata_list[Bag_Type::Equip].data_list;
}

const std::vector<ItemPtr>& ItemData::GetBagOtherList() {
  if (is_refresh_dirty || !sort_itemdata_list.count(Bag_Type::Other)) RebuildSplitLists();
  return sort_itemdata_list[Bag_Type::Other].data_list;
}

std::optional<int> ItemData::GetIndexByList(int bag_type, int64_t series) {
  if (!sort_itemdata_list.count(Bag_Type::All)) return std::nullopt;  // never built
  // HandleSortItemDataList sets the flag whenever it builds All, so once All exists a cleared flag
  // means the split lists match it.
  if (is_refresh_dirty) RebuildSplitLists();
  auto it = sort_itemdata_list.find(bag_type);
  if (it == sort_itemdata_list.end()) return std::nullopt;
  auto pos = it->second.index_list.find(series);
  if (pos == it->second.index_list.end()) return std::nullopt;
  return pos->second;
}

// ---------------------------------------------------------------------------------- bag order

double ItemData::SortKey(const ItemRecord& r, bool& has_config) const {
  auto by_id = sort_tables_.bagSortTbale.find(r.item_id);
  const ItemConfigRecord* cfg = Config(r.item_id);
  // Set before the first return, so an item listed by id but lacking a config still reports that
  // and is sorted to the end.
  has_config = cfg != nullptr;
  if (by_id != sort_tables_.bagSortTbale.end()) return by_id->second;
  if (!cfg) return 0;
  auto by_type = sort_tables_.bagSortTypeTable.find(cfg->type);
  // The order of choice is the key for the id, then the key for the type, then the type number
  // itself.
  return by_type != sort_tables_.bagSortTypeTable.end() ? by_type->second : cfg->type;
}

std::map<int, ItemPtr> ItemData::GetItemSortByItemTable(const std::map<int, ItemPtr>& items, int first_key,
                                                         bool rebuild) {
  // (no config, sort key, item id, is_bind, series): records without config go last, and the
  // series keeps equal records in a fixed order.
  using Key = std::tuple<bool, double, int, int, int64_t>;
  std::vector<std::pair<Key, ItemPtr>> keyed;
  keyed.reserve(items.size());
  for (const auto& [cell, p] : items) {
    // Null entries are left out, and as keys are given after sorting they leave no gap in the
    // result.
    if (!p) continue;
    bool has_config = false;
    double key = Instance ? Instance->SortKey(*p, has_config) : 0;
    // The flag is negated because false sorts before true, which puts records with a config first.
    keyed.emplace_back(Key{!has_config, key, p->item_id, p->is_bind, p->series}, p);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::map<int, ItemPtr> out;
  int k = first_key;
  // Keys only grow, so hinting at the end makes each insertion constant time. Three records with
  // first_key 1 come out under 1, 2 and 3.
  for (auto& [key, p] : keyed) out.emplace_hint(out.end(), k++, std::move(p));
  if (rebuild && Instance) {
    // "Init" comes first so that the records are not added on top of the old counts. Adding them
    // in sorted order makes the per-item lists follow bag order, which decides what GetOneItem
    // returns.
    Instance->HandleGridKeyData("Init");
    for (const auto& [cell, p] : out) Instance->HandleGridKeyData("", p);
  }
  return out;
}

// ---------------------------------------------------------------------------------- readers

std::optional<int> ItemData::CellOfSeries(int64_t series) const {
  // A linear scan of the grid, with no separate map from series to cell to keep in step. The first
  // match is the only one, since the writers admit a series once.
  for (const auto& [cell, p] : grid_data_list)
    if (p->series == series) return cell;
  return std::nullopt;
}

// The raw pointer does not keep the record alive. A later writer call may replace or remove it, so
// look it up again instead of storing it.
const ItemRecord* ItemData::GetGridData(int cell) const {
  auto it = grid_data_list.find(cell);
  return it == grid_data_list.end() ? nullptr : it->second.get();
}

// An index that was never updated counts as 0 occupied cells. With 50 cells and a count of 42 the
// result is 8.
int64_t ItemData::GetEmptyNum() const { return BagCellCount() - grid_key_data_list_.Count.value_or(0); }

int64_t ItemData::GetItemNumInBagById(int item_id, std::optional<int> bind_type) const {
  // For id 0 the second argument changes meaning: it is an award type, and the role's amount of
  // that currency is returned.
  if (item_id == 0) return bind_type ? CurrencyAmount(*bind_type) : 0;
  if (!grid_key_data_list_.IdNum) return 0;
  auto it = grid_key_data_list_.IdNum->find(item_id);
  if (it == grid_key_data_list_.IdNum->end()) return 0;
  // Without a bind state both counts are added: 3 unbound and 4 bound give 7, while asking for
  // state 1 gives 4.
  if (!bind_type) return it->second[0] + it->second[1];
  if (*bind_type == 0 || *bind_type == 1) return it->second[static_cast<size_t>(*bind_type)];
  return 0;
}

int64_t ItemData::GetItemDurabilityInBagById(int item_id, std::optional<int> bind_type) const {
  int64_t sum = 0;
  // Goes through the grid because the index keeps only counts, not durability.
  for (const auto& [cell, p] : grid_data_list)
    if (p->item_id == item_id && (!bind_type || p->is_bind == *bind_type)) sum += p->durability;
  return sum;
}

int64_t ItemData::GetItemNumInBagByIndex(int cell, std::optional<int> item_id) const {
  const ItemRecord* r = GetGridData(cell);
  // Passing an item id guards against a cell that meanwhile holds something else; the count is
  // then 0.
  if (!r || (item_id && r->item_id != *item_id)) return 0;
  return r->num;
}

int64_t ItemData::GetItemNumInBagBySeries(int64_t series) const {
  const ItemRecord* r = GetItemInBagBySeries(series);
  return r ? r->num : 0;
}

const ItemRecord* ItemData::GetItemInBagBySeries(int64_t series) const {
  std::optional<int> cell = CellOfSeries(series);
  return cell ? grid_data_list.at(*cell).get() : nullptr;
}

const ItemRecord* ItemData::GetItemInBagBySeriesAndItemId(int64_t series, int item_id) const {
  if (!grid_key_data_list_.IdData) return nullptr;
  auto it = grid_key_data_list_.IdData->find(item_id);
  if (it == grid_key_data_list_.IdData->end()) return nullptr;
  // Searches only the records indexed under this item id, which is shorter than the grid scan by
  // series alone.
  for (const ItemPtr& p : it->second)
    if (p->series == series && p->item_id == item_id) return p.get();
  return nullptr;
}

// Returns the server slot, not the client grid cell, and -1 when there is none. GetHasItemInBag
// relies on this, so an item lying only in storage slots reads as not in the bag.
int ItemData::GetItemIndex(int item_id) const {
  if (!grid_key_data_list_.IdData) return -1;
  auto it = grid_key_data_list_.IdData->find(item_id);
  if (it == grid_key_data_list_.IdData->end()) return -1;
  // A record without a server slot stands in no bag slot.
  for (const ItemPtr& p : it->second)
    if (p->item_id == item_id && p->index && *p->index < COMMON_CONSTS::MAX_BAG_COUNT) return *p->index;
  return -1;
}

const ItemRecord* ItemData::GetOneItem(int item_id) const {
  if (!grid_key_data_list_.IdData) return nullptr;
  auto it = grid_key_data_list_.IdData->find(item_id);
  if (it == grid_key_data_list_.IdData->end()) return nullptr;
  // Returns the first record that joined the index for this id. Storage slots are not filtered out
  // here, unlike in GetItemIndex.
  for (const ItemPtr& p : it->second)
    if (p->item_id == item_id) return p.get();
  return nullptr;
}

std::vector<ItemPtr> ItemData::GetCanWearEquipList(int item_type, int nGodDemonType) const {
  return Records([&](const ItemRecord&, const ItemConfigRecord* cfg) {
    return cfg && cfg->type == item_type && cfg->nGodDemonType == nGodDemonType;
  });
}

std::map<int, ItemPtr> ItemData::GetStorgeItemDataList() const {
  std::map<int, ItemPtr> out;
  // Slot MAX_BAG_COUNT + 3 appears under key 3. Should two records name the same slot, the one in
  // the higher grid cell stays.
  for (const auto& [cell, p] : grid_data_list)
    if (p->index && *p->index >= COMMON_CONSTS::MAX_BAG_COUNT) out[*p->index - COMMON_CONSTS::MAX_BAG_COUNT] = p;
  return out;
}

CallbackHandle ItemData::NotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) { return callbacks_.Add(fn); }
void ItemData::UnNotifyDataChangeCallBack(const std::shared_ptr<ChangeFn>& fn) {
  if (fn) callbacks_.Remove(fn);
}
void ItemData::UnNotifyDataChangeCallBack(CallbackHandle h) { callbacks_.Remove(h); }
size_t ItemData::DataChangeCallbackCount() const { return callbacks_.Count(); }

// Out of line: the whole game includes this header, and inline each setter compiled its
// function's, pointer's or map's assignment again in every file.
void ItemData::SetGetItemHook(std::function<void(int item_id)> hook) { get_item_hook_ = std::move(hook); }
void ItemData::SetBagFullHook(std::function<void(const ItemRecord&)> hook) { bag_full_hook_ = std::move(hook); }
// A new table applies from the next lookup. Setting null makes the quality effect maker fetch the
// default table again.
void ItemData::SetEffectConfig(std::shared_ptr<const EffectConfig> cfg) { effect_cfg_ = std::move(cfg); }
void ItemData::InitBagStoneList() { stone_list.clear(); }
