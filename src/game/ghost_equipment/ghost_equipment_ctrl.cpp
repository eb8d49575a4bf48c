/*
 * Connects the ghost-equipment data with the server, the windows and the reminders. Incoming
 * messages, bag changes and changes of the role's level or circle all take the same path: the data
 * is updated first, then the windows concerned are flushed and the reminders recounted, as both
 * read the data. Requests go the other way through static-style senders that fill a pooled
 * message. The constructor builds the data before it registers any handler, and the destructor
 * removes the callbacks before it drops the windows and, last, the data.
 */
#include "game/ghost_equipment/ghost_equipment_ctrl.h"

#include <algorithm>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/ghost_equipment/ghost_equipment_bag.h"
#include "game/ghost_equipment/ghost_equipment_recovery.h"
#include "game/ghost_equipment/ghost_equipment_recycle.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "protocol/ghost_equipment_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

// The order carries meaning: the first kGroups names belong to groups 1 to 8, so group g is found
// at index g - 1. A name put in front of or between them would shift the groups in RecountGroups,
// GetRemindNum and ItemChangeCallBack.
const std::vector<const char*>& GhostEquipmentCtrl::RemindNames() {
  static const std::vector<const char*> kNames = {
      RemindName::GhostEquip1, RemindName::GhostEquip2,         RemindName::GhostEquip3,    RemindName::GhostEquip4,
      RemindName::GhostEquip5, RemindName::GhostEquip6,         RemindName::GhostEquip7,    RemindName::GhostEquip8,
      RemindName::GhostEquipBeastSoul, RemindName::GhostEquipWash, RemindName::GhostEquipBlood};
  return kNames;
}

GhostEquipmentCtrl::GhostEquipmentCtrl() : Singleton(this, "[GhostEquipmentCtrl]:Attempt to create singleton twice!") {
  // The handlers registered below use data without a test, so it has to exist before any of them
  // can run.
  data = std::make_unique<GhostEquipmentData>();
  view = std::make_unique<GhostEquipmentView>();
  ghost_equipment_bag = std::make_unique<GhostEquipmentBag>();
  recovery_view = std::make_unique<GhostEquipmentRecoveryView>();
  recycle_view = std::make_unique<GhostEquipmentRecycle>();
  exchange_view = std::make_unique<GhostEquipmentExChange>();
  // The worn pieces are requested when the main role's information has arrived, not at
  // construction.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendReqWearEquipInfo(); });
  // The instance is remembered together with the handle, so that the destructor can tell whether
  // it is still the one it registered with.
  if (RoleData::Instance) {
    role_owner_ = RoleData::Instance;
    attr_handle_ = role_owner_->NotifyAttrChange([this](OBJ_ATTR key, int64_t, int64_t) { RoleAttrChange(key); });
  }
  RegisterAllProtocols();
  // The item callback is shared with ItemData and kept here for its removal. Of its arguments just
  // the type, the item id and the cell are passed on.
  item_change_call_back_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> cell, std::optional<int64_t>, std::optional<int>) {
        ItemChangeCallBack(type, id, cell);
      });
  if (ItemData::Instance) {
    item_owner_ = ItemData::Instance;
    item_owner_->NotifyDataChangeCallBack(item_change_call_back_);
  }
  if (RemindManager* rm = RemindManager::Instance) {
    std::vector<std::string> names;
    for (const char* name : RemindNames()) {
      // One function serves all the names: it receives the name and GetRemindNum picks the count.
      // The names are then tied together under one group.
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
      names.emplace_back(name);
    }
    rm->SetRemindGroup(RemindGroupName::GhostEquip, names);
  }
}

// The checks and callbacks point to this object and go first. An owner that is no longer the
// current instance is not touched, since it may already be destroyed. The data goes last, so the
// windows can still read it while they close.
GhostEquipmentCtrl::~GhostEquipmentCtrl() {
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : RemindNames()) rm->UnRegisterCheckRemind(name);
  if (item_owner_ && item_owner_ == ItemData::Instance) item_owner_->UnNotifyDataChangeCallBack(item_change_call_back_);
  if (role_owner_ && role_owner_ == RoleData::Instance) role_owner_->UnNotifyAttrChange(attr_handle_);
  exchange_view.reset();
  recycle_view.reset();
  recovery_view.reset();
  if (ghost_equipment_bag) ghost_equipment_bag->DeleteMe();
  ghost_equipment_bag.reset();
  if (view) view->DeleteMe();
  view.reset();
  data.reset();
}

void GhostEquipmentCtrl::RegisterAllProtocols() {
  RegisterProtocol(&GhostEquipmentCtrl::OnSCGhostEquipBaseInfo);
  RegisterProtocol(&GhostEquipmentCtrl::OnSCBeastSoulBaseInfo);
  RegisterProtocol(&GhostEquipmentCtrl::OnSCBeastSoulExchangeInfo);
  RegisterProtocol(&GhostEquipmentCtrl::OnSCGhostEquipBloodInfo);
}

// ---- flushes and recounts

void GhostEquipmentCtrl::FlushMain(int tab, const std::string& key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GhostEquipment, tab, key);
}

void GhostEquipmentCtrl::FlushRecovery() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GhostEquipRecoveryView);
}

void GhostEquipmentCtrl::DoRemind(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

void GhostEquipmentCtrl::RecountGroups() {
  // g counts from 0 here and is the index itself, unlike the group numbers from 1 used in
  // GetRemindNum.
  for (int g = 0; g < GhostEquipmentData::kGroups; ++g) DoRemind(RemindNames()[static_cast<size_t>(g)]);
}

// ---- messages

void GhostEquipmentCtrl::OnSCGhostEquipBaseInfo(const SCGhostEquipBaseInfo& msg) {
  // Stored before the flush and the recount, which would otherwise work with the old pieces.
  data->SetGhostInfo(msg.ghost_info);
  FlushMain(TabIndex::ghost_equipment_one, "equip_and_bag");
  RecountGroups();
}

void GhostEquipmentCtrl::OnSCBeastSoulBaseInfo(const SCBeastSoulBaseInfo& msg) {
  data->SetBeastSoulInfo(msg.isOpen, msg.seven_love_lv_list);
  FlushMain(TabIndex::ghost_equipment_beast_soul);
  // A second flush, with a key of its own and tab 0, carries the changed open state besides the
  // tab's normal redraw.
  FlushMain(0, "isOpen");
  DoRemind(RemindName::GhostEquipBeastSoul);
}

void GhostEquipmentCtrl::OnSCBeastSoulExchangeInfo(const SCBeastSoulExchangeInfo& msg) {
  // The list of purchases becomes a map from index to times; if an index came twice, the later
  // entry would stand.
  std::map<int, int> bought;
  for (const MsgBeastSoulBuyInfo& b : msg.tBuyInfos) bought[b.index] = b.times;
  data->SetExchangeInfo(std::move(bought), msg.nExechangeCount);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GhostEquipmentExChange);
}

void GhostEquipmentCtrl::OnSCGhostEquipBloodInfo(const SCGhostEquipBloodInfo& msg) {
  // Storing the levels also yields the effects to play. They are played if the main window is open
  // at this moment and dropped otherwise, while the levels are kept in both cases.
  const std::vector<int> effects = data->SetBloodInfo(msg.nTrumpLevel, msg.tLevelList);
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::GhostEquipment))
    if (auto* view = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::GhostEquipment)))
      for (int effect : effects) view->PlayUiEffect(effect, kBloodEffectX, kBloodEffectY);
  FlushMain(TabIndex::ghost_equipment_blood);
  DoRemind(RemindName::GhostEquipBlood);
}

// ---- requests

void GhostEquipmentCtrl::SendReqWearEquipInfo() {
  // Like the other senders this does nothing without a protocol pool, and the caller is not told.
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSGhostEquipInfo>().EncodeAndSend();
}

void GhostEquipmentCtrl::SendCSGhostEquipUpgrade(int n_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGhostEquipUpgrade>();
  req.n_type = n_type;
  req.EncodeAndSend();
}

void GhostEquipmentCtrl::SendOneKeyWearEquip(const GhostEquipmentData::BetterMap& list) {
  // With nothing better to wear no message goes out.
  if (!ProtocolPool::Instance || list.empty()) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSOneKeyWearEquip>();
  // The message is a reference obtained from the pool, so entries left in it from an earlier
  // request would be sent again.
  req.wear_list.clear();
  // Positions without a record are skipped: a map with a piece at 2 and null at 5 sends just
  // position 2 with its series.
  for (const auto& [pos, record] : list)
    if (record) req.wear_list.push_back({pos, record->series});
  req.EncodeAndSend();
}

void GhostEquipmentCtrl::SendCSBeastSoulUpgrade(std::optional<int> n_type, std::optional<int> n_index,
                                                std::optional<std::vector<int64_t>> series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSBeastSoulActReq>();
  // A missing argument is written as 0 or an empty list instead of being skipped, so that no field
  // keeps a value from an earlier request.
  req.ntype = n_type.value_or(0);
  req.index = n_index.value_or(0);
  req.series = series.value_or(std::vector<int64_t>{});
  req.EncodeAndSend();
}

void GhostEquipmentCtrl::SendCSGhostEquipWashInfo(std::optional<int> open_type, std::optional<int> wash_type,
                                                  std::optional<int64_t> guid) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGhostEquipWashInfo>();
  req.open_type = open_type.value_or(0);
  req.wash_type = wash_type.value_or(0);
  req.guid = guid.value_or(0);
  req.EncodeAndSend();
}

void GhostEquipmentCtrl::SendCSGhostEquipBloodReq(int n_type, std::optional<int> n_index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGhostEquipBloodReq>();
  req.nType = n_type;
  // Requests that need no index send 0.
  req.nIndex = n_index.value_or(0);
  req.EncodeAndSend();
}

void GhostEquipmentCtrl::OpenRecovery(int page_index) {
  if (recovery_view) recovery_view->SetData(page_index);
}

// ---- reminders

int GhostEquipmentCtrl::GetRemindNum(const std::string& remind_name) const {
  // While the window's first tab may not be shown, every name counts 0, the beast soul, wash and
  // blood reminders included.
  if (!data || !ViewManager::Instance ||
      !ViewManager::Instance->CanShowUi(ViewName::GhostEquipment, TabIndex::ghost_equipment_one).allowed)
    return 0;
  if (remind_name == RemindName::GhostEquipBeastSoul) return data->GetBeastSoulRemidnNum();
  if (remind_name == RemindName::GhostEquipWash) return data->GetAllGhostEquipWashRemind();
  if (remind_name == RemindName::GhostEquipBlood) return data->GetAllBloodRemindNum();
  const auto& names = RemindNames();
  // Group g is compared with the name at g - 1: GhostEquip3 matches at g = 3 and returns that
  // group's count. A name that fits nothing gives 0.
  for (int g = 1; g <= GhostEquipmentData::kGroups; ++g)
    if (remind_name == names[static_cast<size_t>(g - 1)]) return data->GetRemidnNum(g);
  return 0;
}

// ---- routing

void GhostEquipmentCtrl::ItemChangeCallBack(int change_type, std::optional<int> item_id, std::optional<int> grid_index) {
  // False also when the change names no item, so the cases below that need a ghost piece are
  // skipped then.
  const bool ghost = item_id && ItemData::GetIsGhostEquip(*item_id);
  // Tells whether the ghost list was touched. Adding a potion, for example, ends in the last
  // branch, and the equipment tab and the recovery window are not redrawn.
  bool regrouped = true;
  if (change_type == ITEM_CHANGE_TYPE::CHANGE && ghost) {
    data->ChangeOne(grid_index);
  } else if (change_type == ITEM_CHANGE_TYPE::ADD && ghost) {
    data->AddOne(grid_index);
  } else if (change_type == ITEM_CHANGE_TYPE::DEL && ghost) {
    data->DeleteOne(grid_index);
  } else if (change_type == ITEM_CHANGE_TYPE::LIST) {
    // A change of the whole list rebuilds the ghost list from scratch and needs neither an id nor
    // a cell.
    data->SetGhostEquipBagList();
  } else {
    regrouped = false;
  }
  if (regrouped) {
    FlushMain(TabIndex::ghost_equipment_one, "equip_and_bag");
    FlushRecovery();
  }
  if (change_type == ITEM_CHANGE_TYPE::LIST) {
    // Any group may have changed, so all eight are recounted, whereas a single piece recounts its
    // own group further down.
    RecountGroups();
    DoRemind(RemindName::GhostEquipWash);
  }
  // The checks below go by the item id and cannot be made without one.
  if (!item_id) return;
  if (ghost) {
    // A group without a reminder name (outside 1 .. 8) recounts nothing.
    const int group = GhostEquipmentData::GroupOfItem(*item_id);
    // Group 3 recounts the name at index 2. The range test also keeps the index within the group
    // names.
    if (group >= 1 && group <= GhostEquipmentData::kGroups) DoRemind(RemindNames()[static_cast<size_t>(group - 1)]);
  }
  if (std::find(std::begin(GhostEquipmentData::kBeastSoulStones), std::end(GhostEquipmentData::kBeastSoulStones),
                *item_id) != std::end(GhostEquipmentData::kBeastSoulStones))
    DoRemind(RemindName::GhostEquipBeastSoul);
  // These checks are independent and not a chain, because one item may count for several
  // reminders. They apply to ordinary items too, since the materials need not be ghost pieces.
  if (data->GetIsBloodConsumeItem(*item_id)) {
    FlushMain(TabIndex::ghost_equipment_blood);
    DoRemind(RemindName::GhostEquipBlood);
  }
  if (data->GetGhostEquipWashCfg().count(*item_id)) DoRemind(RemindName::GhostEquipWash);
}

// Other attributes change often and are ignored at once. For level and circle the bag list is
// rebuilt first, so that the redraws and the group counts that follow use the new one.
void GhostEquipmentCtrl::RoleAttrChange(OBJ_ATTR key) {
  if (key != OBJ_ATTR::CREATURE_LEVEL && key != OBJ_ATTR::ACTOR_CIRCLE) return;
  data->SetGhostEquipBagList();
  FlushMain(TabIndex::ghost_equipment_one, "equip_and_bag");
  FlushRecovery();
  RecountGroups();
  // The blood part is handled in three steps: its open state through the key, its tab and its
  // reminder.
  FlushMain(0, "isOpenBlood");
  FlushMain(TabIndex::ghost_equipment_blood);
  DoRemind(RemindName::GhostEquipBlood);
}
