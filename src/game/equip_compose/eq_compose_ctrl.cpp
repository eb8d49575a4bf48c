/*
 * Connects equipment synthesis to the rest of the game. The constructor makes the model and the
 * window, registers the protocols, gives RemindManager one counting callback for three reminder
 * names and starts listening to the bag and the role. A bag change, a profession change, a login
 * or a server time change ends in RecountReminds, which asks RemindManager to check each name
 * again, and the callback then takes its count from EqComposeData. A server answer goes into the
 * model and touches nothing else here.
 */
#include "game/equip_compose/eq_compose_ctrl.h"

#include "game/bag/item_data.h"
#include "game/equip_compose/eq_compose_data.h"
#include "game/equip_compose/eq_compose_view.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

namespace {

constexpr const char* kReminds[EqComposeCtrl::kCountedReminds] = {
    RemindName::EquipCompose, RemindName::GodEquipmentCompose, RemindName::WarEquipmentCompose};

}  // namespace

EqComposeCtrl::EqComposeCtrl() : Singleton(this, "[EqComposeCtrl] attempt to create singleton twice!") {
  data_ = std::make_unique<EqComposeData>();
  view_ = std::make_unique<EqComposeView>();
  RegisterAllProtocals();
  if (RemindManager::Instance)
    for (const char* name : kReminds) {
      RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemindEqComposeSign(n); }, name);
      RemindManager::Instance->AddRemindToGroup(RemindGroupName::EqComposeGroup, name);
    }
  // The bag model may come after this controller; a role's login finds it there.
  RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    Subscribe();
    RecountReminds();
  });
  // The counts read the open-server day.
  RegisterGlobalEvent(OtherEventType::SERVER_TIME_CHANGE, [this] { RecountReminds(); });
  Subscribe();
}

EqComposeCtrl::~EqComposeCtrl() {
  if (RemindManager::Instance)
    for (const char* name : kReminds) RemindManager::Instance->UnRegisterCheckRemind(name);
  // The stored pointer is compared with the current instance before it is used, because the bag or
  // the role model may already be gone, or have been replaced, when this controller is destroyed.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_handle_);
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  // The window, then the model.
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

// The array has kCountedReminds names and no null at its end, so callers loop by that count.
const char* const* EqComposeCtrl::CountedReminds() { return kReminds; }

void EqComposeCtrl::RegisterAllProtocals() {
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&EqComposeCtrl::OnComposeEquipResult);
  RegisterProtocol<CSComposeEquipGem>();
}

// May be called repeatedly: each source is bound once, when its instance is first found, and a
// source that is still missing is tried again at the next login.
void EqComposeCtrl::Subscribe() {
  if (!attr_owner_ && RoleData::Instance) {
    attr_owner_ = RoleData::Instance;
    attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
      // Of the role's attributes only the profession matters here, since it selects the recipe
      // list.
      if (key == OBJ_ATTR::ACTOR_PROF) RecountReminds();
    });
    attr_owner_->NotifyAttrChange(attr_fn_);
  }
  if (bag_owner_ || !ItemData::Instance) return;
  bag_owner_ = ItemData::Instance;
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { RecountReminds(); });
  bag_handle_ = bag_owner_->NotifyDataChangeCallBack(bag_fn_);
}

// Any bag change, a single item's or the whole list's, may change what the three tabs allow.
void EqComposeCtrl::RecountReminds() {
  if (!RemindManager::Instance) return;
  for (const char* name : kReminds) RemindManager::Instance->DoRemind(name);
}

void EqComposeCtrl::OnComposeEquipResult(const SCComposeEquipResult& msg) {
  if (data_) data_->SetCompose(msg);
}

void EqComposeCtrl::SendComposeEquipGem(int compose_type, int compose_index, int item_index, int stone_type, int item_id,
                                        int is_onekey_compose) {
  if (!ProtocolPool::Instance) return;
  // This is a reference to the pool's object, so each of the six fields is written at every send;
  // one left out could carry an earlier request's value.
  auto& req = ProtocolPool::Instance->GetProtocol<CSComposeEquipGem>();
  req.compose_type = compose_type;
  req.compose_index = compose_index;
  req.item_index = item_index;
  req.stone_type = stone_type;
  req.item_id = item_id;
  req.is_onekey_compose = is_onekey_compose;
  req.EncodeAndSend();
}

int EqComposeCtrl::GetRemindEqComposeSign(const std::string& remind_name) {
  if (remind_name == RemindName::EquipCompose) return EqComposeData::SetEquipData();
  if (remind_name == RemindName::GodEquipmentCompose) return EqComposeData::SetGodEquipmentData();
  if (remind_name == RemindName::WarEquipmentCompose) return EqComposeData::SetWarEquipmentData();
  return 0;
}
