/*
 * Turns bag and ride attribute changes into a fresh reminder count and a redraw of the suit
 * window. The constructor registers GetRemind as the reminder's check and adds the two listeners,
 * then makes a first count; after that both listeners go through Recount and FlushView. Recount
 * only asks RemindManager to run the reminder, and the number itself comes from the model through
 * GetRemind.
 */
#include "game/defend_sword/defend_sword_ctrl.h"

#include "game/defend_sword/defend_sword_view.h"
#include "protocol/mounts_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

DefendSwordCtrl::DefendSwordCtrl()
    : Singleton(this, "[DefendSwordCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<DefendSwordData>()),
      view(std::make_unique<DefendSwordView>()) {
  RegisterAllProtocols();
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemind(n); }, RemindName::DefendSword);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::FlyingSwordGroup, {RemindName::DefendSword});
  }
  // Kept as a member because the destructor has to hand back the same pointer to unregister it;
  // the same holds for role_data_event_.
  item_change_call_back = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChangeCallBack(type, id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_change_call_back);
  role_data_event_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(role_data_event_);
  Recount();
}

DefendSwordCtrl::~DefendSwordCtrl() {
  // Both listeners and the reminder check capture this, so they are removed before the window and
  // the model they use are destroyed.
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(item_change_call_back);
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(role_data_event_);
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::DefendSword);
  view.reset();
  data.reset();
}

void DefendSwordCtrl::ReqChangeSkin(int skinid) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSRideMountChangeAppear>();
  req.nRideAppearId = skinid;
  req.EncodeAndSend();
}

void DefendSwordCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  // Only these three ride attributes matter here; other role attribute changes return without a
  // recount or redraw.
  if (key != OBJ_ATTR::ACTOR_DEFAULT_RIDE && key != OBJ_ATTR::ACTOR_RIDE_STATE && key != OBJ_ATTR::ACTOR_MOUNT_APPEARANCE) return;
  FlushView();
  Recount();
}

void DefendSwordCtrl::OnItemChangeCallBack(int change_type, std::optional<int> item_id) {
  // A full list recounts too: the count made at construction runs before any bag exists, and
  // the bag of a sign-in arrives as a full list.
  if (change_type == ITEM_CHANGE_TYPE::LIST) {
    Recount();
    FlushView();
    return;
  }
  if (change_type != ITEM_CHANGE_TYPE::ADD && change_type != ITEM_CHANGE_TYPE::CHANGE && change_type != ITEM_CHANGE_TYPE::DEL) return;
  // A change without an item id, or of an item of another type, cannot alter the count, so the bag
  // scan is skipped.
  if (!item_id || !DefendSwordData::IsDefendSwordMaterials(*item_id)) return;
  Recount();
  FlushView();
}

int DefendSwordCtrl::GetRemind(const std::string& remind_name) const {
  return remind_name == RemindName::DefendSword && data ? data->GetDefendSwordRemindNum() : 0;
}

void DefendSwordCtrl::Recount() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::DefendSword);
}

void DefendSwordCtrl::FlushView() {
  if (view) view->Flush(TabIndex::defend_sword_view, "all");
}
