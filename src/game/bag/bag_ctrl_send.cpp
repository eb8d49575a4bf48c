// The bag's requests: each sender fills the reusable request and sends it; none checks
// anything or keeps state. The answers come back as the bag, storage and recycle messages.
#include <algorithm>

#include "config/server/equip_recycle_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/item_data.h"
#include "game/bag/bag_views.h"
#include "runtime/view/view_manager.h"

namespace {
// Hands out the pool's one shared request of type CS by reference, not a fresh copy. Fields may
// still hold what the last send put there, so a sender has to write each field it relies on before
// EncodeAndSend. ProtocolPool::Instance is dereferenced directly, so the pool must exist before
// the first request.
template <class CS>
ProtocolRequest<CS>& Req() {
  return ProtocolPool::Instance->GetProtocol<CS>();
}
}  // namespace

// All five fields are written even when the caller leaves the defaults, so a target name or param
// from an earlier use can't go out again with this one.
void BagCtrl::SendUseItem(int64_t series, int is_hero, int64_t num, const std::string& target_role_name, int64_t param) {
  auto& r = Req<CSUseItemReq>();
  r.series = series;
  r.is_hero = is_hero;
  r.num = num;
  r.target_role_name = target_role_name;
  r.param = param;
  r.EncodeAndSend();
}

void BagCtrl::SendGetBagListReq() { Req<CSGetBagListReq>().EncodeAndSend(); }

void BagCtrl::SendItemConfigReq(const std::vector<int32_t>& item_list) {
  auto& r = Req<CSItemConfigReq>();
  // The count is taken from the list itself, so the two agree; an empty list still sends a
  // request, with count 0.
  r.count = static_cast<int32_t>(item_list.size());
  r.item_list = item_list;
  r.EncodeAndSend();
}

void BagCtrl::SendDeleteItem(int64_t series) {
  auto& r = Req<CSDeleteItemReq>();
  r.series = series;
  r.EncodeAndSend();
}

// Works by item id and count, unlike SendDeleteItem, which names one piece by its series.
void BagCtrl::SendDeleteLastItem(int item_id, int64_t item_count) {
  auto& r = Req<CSDeleteLastItemReq>();
  r.n_parm_1 = item_id;
  r.n_parm_2 = item_count;
  r.EncodeAndSend();
}

void BagCtrl::SendSplitItem(int64_t series, int64_t split_num) {
  auto& r = Req<CSSplitItemReq>();
  r.series = series;
  r.split_num = split_num;
  r.EncodeAndSend();
}

void BagCtrl::SendMergeItem(int64_t source_series, int64_t target_series) {
  auto& r = Req<CSMergeItemReq>();
  r.source_series = source_series;
  r.target_series = target_series;
  r.EncodeAndSend();
}

void BagCtrl::OnArrangeItemList(int64_t) { Req<CSArrangeItemList>().EncodeAndSend(); }

void BagCtrl::SendGetExpandBagCost(int expand_num) {
  auto& r = Req<CSGetExpandBagCost>();
  r.expand_num = expand_num;
  r.EncodeAndSend();
}

void BagCtrl::SendExpandBagReq(int expand_num) {
  auto& r = Req<CSExpandBagReq>();
  r.expand_num = expand_num;
  r.EncodeAndSend();
}

// The source comes second here but first in SendMergeItem. Both arguments are int64_t, so a
// swapped call compiles without a warning.
void BagCtrl::SendFillSourceReq(int64_t drugs_series, int64_t source_series) {
  auto& r = Req<CSFillSourceReq>();
  r.drugs_series = drugs_series;
  r.source_series = source_series;
  r.EncodeAndSend();
}

void BagCtrl::SendDiscardGoldReq(int64_t num) {
  auto& r = Req<CSDiscardGoldReq>();
  r.num = num;
  r.EncodeAndSend();
}

void BagCtrl::SendGetCanUpEquipReq() { Req<CSGetCanUpEquipReq>().EncodeAndSend(); }

void BagCtrl::SendUsePerfectStrengthenTalisman(int64_t equip_series, int64_t talisman_series, int equip_pos) {
  auto& r = Req<CSUsePerfectStrengthenTalisman>();
  r.equip_series = equip_series;
  r.talisman_series = talisman_series;
  r.equip_pos = equip_pos;
  r.EncodeAndSend();
}

// Goes out as an NPC shop purchase with a fixed count of 1, so buying several pieces takes several
// calls.
void BagCtrl::SendBuyBagShopItem(int item_id) {
  auto& r = Req<CSNpcShopBuy>();
  r.item_id = item_id;
  r.item_count = 1;
  r.npc_stord_id = 1;
  r.EncodeAndSend();
}

void BagCtrl::SendStorageListReq(int storage_id) {
  auto& r = Req<CSStorageListReq>();
  r.storage_id = storage_id;
  r.EncodeAndSend();
}

void BagCtrl::SendMoveItemToStorageFromBag(int storage_id, int64_t item_series) {
  auto& r = Req<CSMoveItemToStorageFromBag>();
  r.storage_id = storage_id;
  r.item_series = item_series;
  r.EncodeAndSend();
}

void BagCtrl::SendMoveItemToBagFromStorage(int storage_id, int64_t item_series) {
  auto& r = Req<CSMoveItemToBagFromStorage>();
  r.storage_id = storage_id;
  r.item_series = item_series;
  r.EncodeAndSend();
}

void BagCtrl::SendRemoveStorageItem(int storage_id, int64_t item_series) {
  auto& r = Req<CSRemoveStorageItem>();
  r.storage_id = storage_id;
  r.item_series = item_series;
  r.EncodeAndSend();
}

void BagCtrl::SendStorageRentInfoReq() { Req<CSStorageRentInfoReq>().EncodeAndSend(); }

// The common path of the five lock operations below; req_type takes a LOCK_OP_ID value. Strings an
// operation doesn't need arrive empty and are still assigned. The clearing has to stay after
// EncodeAndSend, or blank passwords would be sent.
void BagCtrl::SendStorageLockReq(int req_type, const std::string& password, const std::string& n_password) {
  auto& r = Req<CSStorageLockReq>();
  r.req_type = req_type;
  r.password = password;
  r.n_password = n_password;
  r.EncodeAndSend();
  // The reusable request keeps no secret after it has gone out.
  r.password.clear();
  r.n_password.clear();
}

void BagCtrl::SendStorageLockTypeReq() { Req<CSStorageLockTypeReq>().EncodeAndSend(); }

void BagCtrl::SendStorageMoneyReq(int type, int money_type, int64_t money_num) {
  auto& r = Req<CSStorageMoneyReq>();
  r.type = type;
  r.money_type = money_type;
  r.money_num = money_num;
  r.EncodeAndSend();
}

void BagCtrl::SendStorageBuyCell(int cell_id) {
  auto& r = Req<CSStorageBuyCell>();
  r.cell_id = cell_id;
  r.EncodeAndSend();
}

void BagCtrl::EquipRecycle(int64_t recycle_count, const std::vector<int64_t>& equip_t) {
  // At most maxRecycleCount pieces per request, each request counting its own list; the
  // caller's count caps the whole.
  const size_t cap = static_cast<size_t>(EquipRecycleConfig ? RecycleMaxCount(*EquipRecycleConfig) : kRecycleDefaultMaxCount);
  // A negative count is raised to 0 before the cast; cast directly, -1 would become a huge size_t
  // and the whole list would go out. With 3 pieces listed, a count of 5 gives 3 and a count of 2
  // gives the first 2.
  const size_t total = std::min(equip_t.size(), static_cast<size_t>(std::max<int64_t>(0, recycle_count)));
  // The loop below would send nothing for a total of 0, so this branch sends one request with an
  // empty list. The clear drops pieces left from an earlier recycle.
  if (total == 0) {
    auto& r = Req<CSEquipRecycle>();
    r.recycle_count = 0;
    r.equip_t.clear();
    r.EncodeAndSend();
    return;
  }
  // Advances by cap, which therefore must be above 0. With a cap of 50 and a total of 120, the
  // requests carry pieces 0-49, 50-99 and 100-119.
  for (size_t from = 0; from < total; from += cap) {
    const size_t to = std::min(total, from + cap);
    auto& r = Req<CSEquipRecycle>();
    r.equip_t.assign(equip_t.begin() + static_cast<std::ptrdiff_t>(from), equip_t.begin() + static_cast<std::ptrdiff_t>(to));
    // Counted after the assign, so a shorter last batch reports its own size.
    r.recycle_count = static_cast<int32_t>(r.equip_t.size());
    r.EncodeAndSend();
  }
}

void BagCtrl::OnCSUseItemGift(int item_id, int index, std::optional<int> nCount) {
  auto& r = Req<CSUseItemGift>();
  r.item_id = item_id;
  r.index = index;
  // Only an absent count becomes 1; an explicit 0 is sent as 0.
  r.nCount = nCount.value_or(1);
  r.EncodeAndSend();
}

void BagCtrl::SendSetRecycleData(int64_t value) {
  auto& r = Req<CSReqSetAutoRecycleData>();
  r.value = value;
  r.EncodeAndSend();
}

void BagCtrl::CSRecycleSettingInfo(const std::vector<uint64_t>& setting_data) {
  // The leading :: is needed because this method has the same name as the message type and would
  // hide it inside the class.
  auto& r = Req<::CSRecycleSettingInfo>();
  r.setting_count = static_cast<int32_t>(setting_data.size());
  r.setting_data = setting_data;
  r.EncodeAndSend();
}

void BagCtrl::SendStorageTempUnlockReq(const std::string& password) { SendStorageLockReq(LOCK_OP_ID::OP_UNLOCK, password); }
// Passes no password, so both strings go out empty.
void BagCtrl::SendStorageRecoveryLockReq() { SendStorageLockReq(LOCK_OP_ID::OP_LOCK); }
void BagCtrl::SendStorageSetLockReq(const std::string& password) { SendStorageLockReq(LOCK_OP_ID::OP_SET_LOCK, password); }
// The only one of these wrappers that fills both strings; their order must match
// SendStorageLockReq, since the compiler can't tell them apart.
void BagCtrl::SendStorageChangeLockReq(const std::string& password, const std::string& n_password) {
  SendStorageLockReq(LOCK_OP_ID::OP_CHG_LOCK, password, n_password);
}
void BagCtrl::SendStorageDelLockReq(const std::string& password) { SendStorageLockReq(LOCK_OP_ID::OP_DEL_LOCK, password); }
