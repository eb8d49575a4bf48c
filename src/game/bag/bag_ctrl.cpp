/*
 * Owns the bag, worn-equipment and storage models and their windows, and carries server messages
 * into them. A handler checks the message, changes the model and, where a window depends on it,
 * flushes that window by name. Changes to bag items take a second route: the item model calls back
 * into this controller, which refreshes the bag window and may start automatic recycling. The main
 * role's arrival triggers the first requests for the bag and storage lists. Handlers use the
 * models without null checks, so these are built before the handlers are registered.
 */
#include "game/bag/bag_ctrl.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/bag/item_gift_view.h"
#include "game/bag/recycle_view.h"
#include "game/bag/storage_views.h"
#include "game/common/xui_base_view.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/equip_star/equip_star_data.h"
#include "game/vip/vip_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kListGridKey = 999;  // the "baglist_change" entry of a change without a cell

// Does nothing without a view manager, so handlers can update the models whether or not the view
// layer is up. The default value asks for a full refresh.
void Flush(const char* view, int tab, const std::string& key, const ViewValue& value = ViewValue::List({"all"})) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(view, tab, key, value);
}

// An item count above this is refused: a bag and a storage hold a few hundred cells, so no sum
// of counts per item id comes near overflowing.
constexpr int64_t kMaxItemNum = std::numeric_limits<int32_t>::max();

bool CountInRange(int64_t num, const char* msg, int64_t series) {
  // Both ends are allowed: 0 and 2147483647 pass, while -1 and 2147483648 are logged and dropped.
  if (num >= 0 && num <= kMaxItemNum) return true;
  ErrorLog("[BagCtrl] ", msg, ".num ", num, " of series ", series, " outside [0, ", kMaxItemNum, "], dropped");
  return false;
}

// The record a message carries, once its count is checked.
std::optional<ItemRecord> CheckedRecord(const MsgItemRecord& m, const char* msg) {
  // Nothing is converted for a refused count; callers then skip the entry or leave the model as it
  // was.
  if (!CountInRange(m.num, msg, m.series)) return std::nullopt;
  return ItemRecordFromMsg(m);
}

}  // namespace

ItemRecord ItemRecordFromMsg(const MsgItemRecord& m) {
  ItemRecord r;
  r.item_id = m.item_id;
  r.num = m.num;
  r.is_bind = m.is_bind;
  r.series = m.series;
  r.quality = m.quality;
  r.strengthen_level = m.strengthen_level;
  r.star = m.star;
  r.durability = m.durability;
  r.durability_max = m.durability_max;
  r.hand_pos = m.hand_pos;
  r.smith_1 = m.smith_1;
  r.smith_2 = m.smith_2;
  r.smith_3 = m.smith_3;
  r.smith_4 = m.smith_4;
  r.smith_5 = m.smith_5;
  r.smith_count = m.smith_count;
  r.lucky_value = m.lucky_value;
  r.use_time = m.use_time;
  r.expJadeValue = m.expJadeValue;
  r.btStoreClass = m.btStoreClass;
  r.deport_id = m.deport_id;
  r.neicun_param = m.neicun_param;
  r.sharp = m.sharp;
  // A negative index means the message names no position, and the record keeps its own default.
  if (m.index >= 0) r.index = m.index;
  return r;
}

BagCtrl::BagCtrl() : Singleton(this, "[BagCtrl] Attemp to create a singleton twice !") {
  // The models come before the windows and the handlers, and the destructor releases everything in
  // the reverse order. Keep the two lists in step when adding a member.
  item_data_ = std::make_unique<ItemData>();
  bag_data_ = std::make_unique<BagData>();
  equip_data_ = std::make_unique<EquipData>();
  storage_money_view_ = std::make_unique<StorageMoneyView>();
  storage_views_.push_back(std::make_unique<BagCkEncryptionView>());
  storage_views_.push_back(std::make_unique<BagCkProtectView>());
  storage_views_.push_back(std::make_unique<BagCkTempUnlockView>());
  storage_views_.push_back(std::make_unique<BagCkUnlockView>());
  storage_views_.push_back(std::make_unique<BagCkResetPasswordView>());
  storage_views_.push_back(std::make_unique<BagCkOpenCellView>());
  item_gift_view_ = std::make_unique<ItemGiftView>();
  recycle_view_ = std::make_unique<RecycleView>();
  recycle_setting_view_ = std::make_unique<RecycleSettingView>();
  bag_view_ = std::make_unique<BagView>();
  // From here on messages can be delivered to handlers that dereference the three models directly.
  RegisterAllProtocols();
  animation_item_queue_.clear();
  prve_play_animation_time = 0;
  if (Runner::Instance) Runner::Instance->AddRunObj(this, kRunPriority);
  // Kept as a member because the destructor needs this same pointer to unregister the callback.
  itemdata_change_callback = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> cell, std::optional<int64_t> series,
             std::optional<int> reason) { ItemDataChangeCallback(type, id, cell, series, reason); });
  item_data_->NotifyDataChangeCallBack(itemdata_change_callback);
  item_data_->SetGetItemHook([this](int item_id) { PlayAnimationOnGetItem(item_id); });
  // Called for an item the bag could not place; the handler answers by requesting the list again.
  item_data_->SetBagFullHook([this](const ItemRecord& r) { OnBagFull(r); });
  // The model gets the privilege test as a function, so each check asks for the current state and
  // not for the one at construction.
  bag_data_->SetPrivilegeCheck([this] { return IsBuyPrivilege(); });
  // The star total counts what this controller's worn model holds, kind by kind.
  EquipStarData::SetWornSource([this](int item_type) {
    PieceList worn;
    // Slots without a record are skipped, so the list holds configurations of pieces really worn
    // and can be empty.
    for (const EquipData::WornPiece& p : equip_data_->GetEquipListByType(item_type))
      if (p.record) worn.push_back(ItemData::Config(p.record->item_id));
    return worn;
  });
  // Defaults for a new role's recycle settings: OnSCRecycleSettingInfo writes init_index, 3, into
  // the entry for init_page, which is position 0 of the list.
  init_page = 1;
  init_index = 3;
}

BagCtrl::~BagCtrl() {
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
  // The source function reads equip_data_ through this, so it is withdrawn before that model is
  // released.
  EquipStarData::SetWornSource(nullptr);
  animation_item_queue_.clear();
  if (item_data_) {
    // The callback and both hooks also capture this. They are detached while the models and
    // windows still exist, so nothing in the teardown below can call back into a half-released
    // controller.
    item_data_->UnNotifyDataChangeCallBack(itemdata_change_callback);
    item_data_->SetGetItemHook(nullptr);
    item_data_->SetBagFullHook(nullptr);
  }
  // Windows go before the models, the last one built first.
  bag_view_.reset();
  recycle_setting_view_.reset();
  recycle_view_.reset();
  item_gift_view_.reset();
  storage_views_.clear();
  storage_money_view_.reset();
  equip_data_.reset();
  bag_data_.reset();
  item_data_.reset();
}

// Searches by view name and gives null for an unknown one. The controller keeps ownership, so the
// pointer must not be deleted or kept beyond its life.
XuiBaseView* BagCtrl::storage_view(const std::string& name) const {
  for (const auto& v : storage_views_)
    if (v->GetViewName() == name) return v.get();
  return nullptr;
}

// Without a VIP controller the privilege counts as not bought, which also keeps automatic
// recycling off.
bool BagCtrl::IsBuyPrivilege() const { return VipCtrl::Instance && VipCtrl::Instance->vip_data->IsBuyPrivilege(); }

// Incoming messages are bound to a handler each; the outgoing types that follow are registered
// with the pool alone. A new message needs its line here in the matching group.
void BagCtrl::RegisterAllProtocols() {
  RegisterProtocol(&BagCtrl::OnRoleBagItemList);
  RegisterProtocol(&BagCtrl::OnItemConfig);
  RegisterProtocol(&BagCtrl::OnDeleteOneItem);
  RegisterProtocol(&BagCtrl::OnAddOneItemToBag);
  RegisterProtocol(&BagCtrl::OnItemChangeNum);
  RegisterProtocol(&BagCtrl::OnMergeItemResult);
  RegisterProtocol(&BagCtrl::OnStorageList);
  RegisterProtocol(&BagCtrl::OnStorageAddItem);
  RegisterProtocol(&BagCtrl::OnStorageRemoveItem);
  RegisterProtocol(&BagCtrl::OnStorageDeadline);
  RegisterProtocol(&BagCtrl::OnStoragRentInfo);
  RegisterProtocol(&BagCtrl::OnStoragItemNumchange);
  RegisterProtocol(&BagCtrl::OnStoragLockType);
  RegisterProtocol(&BagCtrl::SCStoragMoney);
  RegisterProtocol(&BagCtrl::OnSCRecycleTaskInfo);
  RegisterProtocol(&BagCtrl::OnSCRecycleSettingInfo);
  RegisterProtocol(&BagCtrl::OnOneItemInfoChange);
  RegisterProtocol(&BagCtrl::OnWornEquipList);
  RegisterProtocol(&BagCtrl::OnWornEquipChange);
  ProtocolPool::Instance->Register<CSUseItemReq>();
  ProtocolPool::Instance->Register<CSGetBagListReq>();
  ProtocolPool::Instance->Register<CSItemConfigReq>();
  ProtocolPool::Instance->Register<CSDeleteItemReq>();
  ProtocolPool::Instance->Register<CSDeleteLastItemReq>();
  ProtocolPool::Instance->Register<CSSplitItemReq>();
  ProtocolPool::Instance->Register<CSMergeItemReq>();
  ProtocolPool::Instance->Register<CSArrangeItemList>();
  ProtocolPool::Instance->Register<CSGetExpandBagCost>();
  ProtocolPool::Instance->Register<CSExpandBagReq>();
  ProtocolPool::Instance->Register<CSFillSourceReq>();
  ProtocolPool::Instance->Register<CSDiscardGoldReq>();
  ProtocolPool::Instance->Register<CSGetCanUpEquipReq>();
  ProtocolPool::Instance->Register<CSUsePerfectStrengthenTalisman>();
  ProtocolPool::Instance->Register<CSNpcShopBuy>();
  ProtocolPool::Instance->Register<CSStorageListReq>();
  ProtocolPool::Instance->Register<CSMoveItemToStorageFromBag>();
  ProtocolPool::Instance->Register<CSMoveItemToBagFromStorage>();
  ProtocolPool::Instance->Register<CSRemoveStorageItem>();
  ProtocolPool::Instance->Register<CSStorageRentInfoReq>();
  ProtocolPool::Instance->Register<CSStorageLockReq>();
  ProtocolPool::Instance->Register<CSStorageLockTypeReq>();
  ProtocolPool::Instance->Register<CSStorageMoneyReq>();
  ProtocolPool::Instance->Register<CSStorageBuyCell>();
  ProtocolPool::Instance->Register<CSEquipRecycle>();
  ProtocolPool::Instance->Register<CSUseItemGift>();
  ProtocolPool::Instance->Register<CSReqSetAutoRecycleData>();
  // The leading :: picks the message type; inside this class the plain name means the sending
  // method.
  ProtocolPool::Instance->Register<::CSRecycleSettingInfo>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { RecvMainInfoCallBack(); });
}

// Runs each time the main role's information arrives, so the lists are requested again then,
// starting with the bag and storage page 1.
void BagCtrl::RecvMainInfoCallBack() {
  SendGetBagListReq();
  bag_data_->LoadAutoBuyRecordTab();
  SendStorageListReq(1);
}

// ---- bag messages

void BagCtrl::DropKeptPages(const char* why) {
  if (!kept_pages_.empty()) DebugLog("[BagCtrl] bag list pages dropped: ", why);
  // With the total back at 0, a later page cannot match, so collecting restarts only with a page
  // 1.
  kept_pages_.clear();
  kept_all_pages_ = 0;
}

// Collects the pages of one bag list and hands them over only when complete. For a list of three,
// page 1 sets the total, page 2 requires one kept page, and page 3 requires two and completes it.
// If page 3 follows page 1 directly, one kept page is not two, and everything collected is
// dropped. Until the last page arrives the old bag stays in place.
void BagCtrl::OnRoleBagItemList(const SCRoleBagItemList& msg) {
  // Page numbers start at 1, and the upper limit bounds how much can be collected. A bad page also
  // discards the pages kept so far.
  if (msg.nAllPage < 1 || msg.nAllPage > kMaxBagPages || msg.nCurPage < 1 || msg.nCurPage > msg.nAllPage) {
    DropKeptPages("a page outside its list");
    DebugLog("[BagCtrl] bag list page ", msg.nCurPage, " of ", msg.nAllPage, " ignored");
    return;
  }
  // Page 1 starts over even in the middle of another list, so a repeated answer replaces the
  // unfinished one.
  if (msg.nCurPage == 1) {
    DropKeptPages("a new list began");
    kept_all_pages_ = msg.nAllPage;
  } else if (msg.nAllPage != kept_all_pages_ || static_cast<int>(kept_pages_.size()) != msg.nCurPage - 1) {
    DropKeptPages("a page out of order");
    DebugLog("[BagCtrl] bag list page ", msg.nCurPage, " of ", msg.nAllPage, " out of order, ignored");
    return;
  }
  kept_pages_.push_back(msg.item_list);
  if (msg.nCurPage != msg.nAllPage) return;
  // An entry with a refused count is left out alone; the rest of the list is still used.
  std::vector<ItemRecord> all;
  for (const auto& page : kept_pages_)
    for (const MsgItemRecord& m : page)
      if (auto r = CheckedRecord(m, "SCRoleBagItemList.item_list")) all.push_back(std::move(*r));
  kept_pages_.clear();
  kept_all_pages_ = 0;
  // The list has come, so the next item that finds no place may trigger a request again.
  bag_list_asked_again_ = false;
  item_data_->SetDataList(all);
  // Flushed after the model holds the new list, because the window draws from it.
  Flush(ViewName::Bag, 0, "all");
  if (CoolChatData::Instance) CoolChatData::Instance->SetCoolChatRedList();
}

void BagCtrl::OnItemConfig(const SCItemConfig&) { DebugLog("error : do not need itemconfig"); }

void BagCtrl::OnDeleteOneItem(const SCDeleteOneItem& msg) { item_data_->DeleteOneItem(msg.series); }

void BagCtrl::OnAddOneItemToBag(const SCAddOneItemToBag& msg) {
  if (auto r = CheckedRecord(msg.equip, "SCAddOneItemToBag.equip")) item_data_->AddOneItem(*r, msg.reason);
}

void BagCtrl::OnItemChangeNum(const SCItemChangeNum& msg) {
  if (CountInRange(msg.num, "SCItemChangeNum", msg.series)) item_data_->BagItemNumChange(msg.series, msg.num);
}

// The message's content is not read; the handler just has the bag list sorted again.
void BagCtrl::OnMergeItemResult(const SCMergeItemResult&) { item_data_->SortBagList(); }

void BagCtrl::OnBagFull(const ItemRecord&) {
  // The server holds an item the bag could not place: the whole list again, once until it comes.
  if (bag_list_asked_again_) return;
  // Set before sending, so further items that do not fit send no second request while the answer
  // is awaited.
  bag_list_asked_again_ = true;
  SendGetBagListReq();
}

void BagCtrl::OnOneItemInfoChange(const SCOneItemInfoChange& msg) {
  std::optional<ItemRecord> checked = CheckedRecord(msg.equip, "SCOneItemInfoChange.equip");
  if (!checked) return;
  const ItemRecord& rec = *checked;
  // A series belongs either to a worn piece or to a bag item. The worn model is asked first, and
  // whatever it does not know goes to the bag.
  if (equip_data_->GetEquipBySeries(rec.series)) {
    equip_data_->ChangeDataInGrid(rec);
    return;
  }
  item_data_->BagItemInfoChange(rec);
}

void BagCtrl::OnWornEquipList(const SCWornEquipList& msg) {
  // Keyed by slot: if the message names a slot twice, the later valid record wins, and a refused
  // record adds nothing.
  std::map<int, ItemRecord> worn;
  for (const MsgWornEquip& w : msg.equip_list)
    if (auto r = CheckedRecord(w.equip, "SCWornEquipList.equip_list")) worn[w.slot] = std::move(*r);
  equip_data_->SetDataList(std::move(worn));
}

void BagCtrl::OnWornEquipChange(const SCWornEquipChange& msg) {
  // Taking off needs the slot alone, so the record is not examined then. Otherwise a reason of 0
  // is replaced by PutOn, and any other reason is passed through.
  if (msg.taken_off) equip_data_->RemoveDataInGrid(msg.slot);
  else if (auto r = CheckedRecord(msg.equip, "SCWornEquipChange.equip"))
    equip_data_->ChangeDataInGrid(*r, msg.slot, msg.reason == 0 ? WornChangeReason::PutOn : msg.reason);
}

void BagCtrl::ItemDataChangeCallback(int change_type, std::optional<int> item_id, std::optional<int> grid_index,
                                     std::optional<int64_t> series, std::optional<int>) {
  // Only the details the change really has are entered, so a reader of this entry must expect
  // item_id, item_index or series to be absent.
  ViewValue entry = ViewValue::Map({{"change_type", change_type}});
  if (item_id) entry.Set(std::string("item_id"), *item_id);
  if (grid_index) entry.Set(std::string("item_index"), *grid_index);
  if (series) entry.Set(std::string("series"), *series);
  ViewValue value = ViewValue::EmptyTable();
  // The cell is the key: a change in cell 12 goes under 12, and one without a cell goes under 999.
  value.Set(ViewValue::Key(int64_t{grid_index.value_or(kListGridKey)}), entry);
  Flush(ViewName::Bag, BagTab::bag_role_info, "baglist_change", value);
  // Only an added item with both a series and an id can be recycled, and only with the privilege
  // and the option on. It comes after the flush, so the window has been told of the addition
  // before the item may leave again.
  if (change_type == ITEM_CHANGE_TYPE::ADD && series && item_id && IsBuyPrivilege() && bag_data_->IsOpenAutoRecycle())
    bag_data_->AutoRecycleItem(*series, *item_id);
}

bool BagCtrl::StorageIsOpen() const {
  if (!ViewManager::Instance || !ViewManager::Instance->IsOpen(ViewName::Bag)) return false;
  // The cast gives null for a view of another type, which then counts as storage not open.
  const auto* view = dynamic_cast<const XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Bag));
  return view && view->GetShowIndex() == BagTab::bag_storage;
}

// Closes the storage money window only; the bag window itself stays as it is.
void BagCtrl::CloseAllBagView() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::StorageMoney);
}

void BagCtrl::OpenStorageMoneyView() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::StorageMoney);
}

void BagCtrl::OpenBagLeft(const std::string& name, const ViewValue& data) {
  // The bag window shows the pane; until it exists there is nothing to switch.
  if (!ViewManager::Instance || !ViewManager::Instance->GetView(ViewName::Bag)) return;
  Flush(ViewName::Bag, 0, "bag_left", ViewValue::Map({{"name", name}, {"data", data}}));
}

// ---- storage messages

void BagCtrl::OnStorageList(const SCStorageList& msg) {
  std::vector<ItemRecord> records;
  records.reserve(msg.storage_list.size());
  for (const MsgItemRecord& m : msg.storage_list)
    if (auto r = CheckedRecord(m, "SCStorageList.storage_list")) records.push_back(std::move(*r));
  // Called even when no record survived the check, so an empty page is passed on as empty.
  bag_data_->AddStorageList(msg.storage_id, records);
  Flush(ViewName::Bag, BagTab::bag_storage, "storage_list");
}

void BagCtrl::OnStorageAddItem(const SCStorageAddItem& msg) {
  const int page = msg.storage_id;
  // The page comes from the server and is checked before it is used to look up cells: with five
  // pages, 0 and 6 are both ignored.
  if (page < 1 || page > bag_data_->DepotPages()) {
    ErrorLog("[BagCtrl] storage addition for page ", page, " of ", bag_data_->DepotPages(), " ignored");
    return;
  }
  // The message names no cell, so the client picks a free one itself; a result below 1 means there
  // is none.
  const int cell = bag_data_->GetOneEmptyCellOfPage(page);
  if (cell < 1) {
    // The page the server filled is full here: the client's picture is stale, so ask again.
    ErrorLog("[BagCtrl] storage page ", page, " has no free cell for series ", msg.item.series, "; asking again");
    SendStorageListReq(page);
    return;
  }
  std::optional<ItemRecord> rec = CheckedRecord(msg.item, "SCStorageAddItem.item");
  // A refused count ends here, before the model or the window has been touched.
  if (!rec) return;
  bag_data_->AddOneStorageItem(page, *rec, cell);
  Flush(ViewName::Bag, BagTab::bag_storage, "storage_change",
        ViewValue::Map({{"storage_index", page}, {"page_index", cell}}));
}

void BagCtrl::OnStorageRemoveItem(const SCStorageRemoveItem& msg) {
  // The cell is looked up before the deletion, since afterwards the series would no longer lead to
  // it, and the window needs it for the redraw.
  const int cell = bag_data_->GetStorageItemIndexBySeries(msg.storage_id, msg.item_series);
  bag_data_->DelOneStorageItem(msg.storage_id, cell);
  Flush(ViewName::Bag, BagTab::bag_storage, "storage_change",
        ViewValue::Map({{"storage_index", msg.storage_id}, {"page_index", cell}}));
}

void BagCtrl::OnStorageDeadline(const SCStorageDeadline&) {}
void BagCtrl::OnStoragRentInfo(const SCStoragRentInfo&) {}

void BagCtrl::OnStoragItemNumchange(const SCStoragItemNumchange& msg) {
  if (!CountInRange(msg.item_change_num, "SCStoragItemNumchange", msg.series)) return;
  const int cell = bag_data_->GetStorageItemChangeCountIndex(msg.storage_id, msg.series, msg.item_change_num);
  // A cell number lets the window redraw that one cell; 0 names none, so the whole storage list is
  // refreshed.
  if (cell != 0)
    Flush(ViewName::Bag, BagTab::bag_storage, "storage_change",
          ViewValue::Map({{"storage_index", msg.storage_id}, {"page_index", cell}}));
  else
    Flush(ViewName::Bag, BagTab::bag_storage, "storage_list");
}

void BagCtrl::OnStoragLockType(const SCStoragLockType& msg) {
  // A state outside the known range is dropped and the previous one stays in force.
  if (msg.lock_type < LOCKSTATEID::NOT_LOCKED || msg.lock_type > LOCKSTATEID::LOCKED) {
    ErrorLog("[BagCtrl] storage lock state ", msg.lock_type, " ignored");
    return;
  }
  bag_data_->SetStorageLockType(msg.lock_type);
  // Three windows show the lock state, so each is refreshed; a further window that depends on it
  // needs its own line here.
  Flush(StorageViews::Protect, 0, "all");
  Flush(StorageViews::Encryption, 0, "all");
  Flush(ViewName::Bag, BagTab::bag_storage, "storage_list");
}

// The parameter type needs the leading :: because the method has the same name as the message.
void BagCtrl::SCStoragMoney(const ::SCStoragMoney& msg) {
  bag_data_->SetStorageGoldNum(msg.gold_val);
  bag_data_->SetStorageCoinNum(msg.coin_val);
  Flush(ViewName::Bag, BagTab::bag_storage, "storage_money");
}

// ---- recycle messages and flows

void BagCtrl::OnSCRecycleTaskInfo(const SCRecycleTaskInfo& msg) {
  bag_data_->SetRecycleTaskList(msg.task_list);
  // Runs after the new task list is stored and before the flush, so the recycle window draws from
  // both updated lists.
  bag_data_->ResetRecycleBagList(true);
  Flush(ViewName::Recycle, 0, "all");
  // The award text appears only for a positive amount; a message with 0 just updates the lists.
  if (msg.nYbCount > 0 && SystemHint::Instance) {
    const std::string gold = Language::Instance ? Language::Instance->Text("Common", "Gold") : "";
    SystemHint::Instance->FloatingAwardYB(msg.nYbCount, gold);
  }
}

void BagCtrl::OnSCRecycleSettingInfo(const SCRecycleSettingInfo& msg) {
  // Without role data the level reads 0, which falls under the new-role rule below.
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  std::vector<uint64_t> list = msg.setting_list;
  const bool new_role = level <= 1;
  if (new_role) {
    // The list is lengthened before the write: an empty list becomes one entry of 0, which is then
    // set to 3. A longer list keeps its other entries.
    if (list.size() < static_cast<size_t>(init_page)) list.resize(static_cast<size_t>(init_page), 0);
    list[static_cast<size_t>(init_page - 1)] = static_cast<uint64_t>(init_index);
  }
  bag_data_->SetRecycleSettingList(list);
  // Only a new role's settings go back to the server, because only those were altered here. They
  // are read from the model, so what is sent is what the client keeps.
  if (new_role) CSRecycleSettingInfo(bag_data_->GetRecycleSettingData());
}

void BagCtrl::OpenRecycleView() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Recycle);
  Flush(ViewName::Recycle, 0, "all");
}

// Changes the local model and the window only; the server learns of it when SaveRecycleSettingData
// is called.
void BagCtrl::ChangeRecycleSetting(int page, int index, int flag) {
  bag_data_->ChangeRecycleSetting(page, index, flag);
  Flush(ViewName::Recycle, 0, "all");
}

void BagCtrl::SaveRecycleSettingData() { CSRecycleSettingInfo(bag_data_->GetRecycleSettingData()); }

void BagCtrl::OnOpenItemGiftView(int item_id) {
  item_gift_id_ = item_id;
  // The item is set before the window opens, so the view already knows which gift to show.
  if (item_gift_view_) item_gift_view_->SetData(item_id);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ItemGiftView);
}
