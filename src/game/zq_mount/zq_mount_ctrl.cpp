/*
 * Connects skin messages, role attributes and bag changes to the mount window and its reminder. A
 * message is written to the model first, because the tab's redraw, the recount and the older mount
 * controller's reminders that follow all depend on the stored records. Requests go straight on to
 * MountsCtrl. MountsCtrl must exist before this controller is built, since the model takes its
 * skin store during construction and is not given one later.
 */
#include "game/zq_mount/zq_mount_ctrl.h"

#include "game/common/view_def.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/zq_mount/zq_mount_view.h"
#include "protocol/mounts_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// Without a view manager the window counts as closed.
bool IsViewOpen() { return ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::ZQMountView); }

void FlushTab(int tab) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ZQMountView, tab, "all");
}

// The number comes from MountsRemindNum, which the constructor registers as this reminder's check.
void Recount() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ZQMount);
}

// Null when there is no MountsCtrl; the model then treats every skin as not owned.
MagicMountRecords* SkinStore() { return MountsCtrl::Instance ? &MountsCtrl::Instance->GetMagicMountRecords() : nullptr; }

}  // namespace

// The members are built in the order the header declares them, so the model exists before the
// window.
ZQMountCtrl::ZQMountCtrl()
    : Singleton(this, "[ZQMountCtrl] Attemp to create a singleton twice !"),
      data_(std::make_unique<ZQMountData>(SkinStore())),
      view_(std::make_unique<ZQMountView>()) {
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return MountsRemindNum(n); },
                                                 RemindName::ZQMount);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::ZQMountGroup, RemindName::ZQMount);
  }
  // The function objects are kept in members because the models hold them weakly; a temporary
  // passed directly would expire at once.
  role_data_event_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  // Of the change's five values only the item id is used.
  item_change_event_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChange(id);
      });
  role_other_data_event_ = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t) { RoleOtherDataChangeCallback(key, value); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(role_data_event_);
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_change_event_);
  if (RoleData::Instance) RoleData::Instance->NotifyOtherAttrChange(role_other_data_event_);
  // Handlers are registered only when both the pool and the net exist, so the controller can also
  // be built without a network.
  if (ProtocolPool::Instance && GameNet::Instance) RegisterAllProtocols();
  // The records are asked for with every role's information, not only by the upgrade tab.
  RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [] { ReqMagicInfo(); });
}

// The callbacks capture this controller, so they are removed before the window and the model they
// reach are destroyed. The window goes before the model, the reverse of their construction.
ZQMountCtrl::~ZQMountCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::ZQMount);
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(item_change_event_);
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(role_data_event_);
    RoleData::Instance->UnNotifyOtherAttrChange(role_other_data_event_);
  }
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

void ZQMountCtrl::RegisterAllProtocols() {
  RegisterProtocol(&ZQMountCtrl::OnMagicMountsInfo);
  RegisterProtocol(&ZQMountCtrl::OnMagicMountsUpgrade);
}

// ---------------------------------------------------------------------------------- messages

void ZQMountCtrl::OnMagicMountsInfo(const SCMagicMountsInfo& msg) {
  // Must come first: the recount below reads the records stored here.
  data_->SetMagicMountsInfo(msg);
  // Runs also for a message without magicData, which leaves the records as they were.
  FlushOpenMountTab();
  Recount();
  // The older window's skin lists read the same store.
  if (MountsCtrl::Instance) {
    MountsCtrl::Instance->DoMagicRemind();
    MountsCtrl::Instance->DoDoubleRideRemind();
  }
}

void ZQMountCtrl::OnMagicMountsUpgrade(const SCMagicMountsUpgrade& msg) {
  data_->SetMagicMountsUpgradeInfo(msg);
  FlushOpenMountTab();
  Recount();
  if (msg.magicData) {
    // Level 1 is a skin just gained and plays 901; level 2 or higher is an upgrade and plays 902.
    const int effect = msg.magicData->magiclevel <= 1 ? kActiveSuccEffect : kUpLevelSucc2Effect;
    // A window never loaded has nowhere to play it; the base says so.
    if (view_->GetRootNode()) last_play_effect_ = effect;
    view_->PlayUiEffect(effect, kEffectX, kEffectY);
  }
  // The older controller counts from the same store, so it is told after the model has merged the
  // new level.
  if (MountsCtrl::Instance) {
    MountsCtrl::Instance->DoMagicRemind();
    MountsCtrl::Instance->DoDoubleRideRemind();
  }
}

// ---------------------------------------------------------------------------------- requests

void ZQMountCtrl::ReqMagicInfo() { MountsCtrl::ReqMagicInfo(); }
void ZQMountCtrl::ReqMagicMountsUpgrade(std::optional<int> skin_id) { MountsCtrl::ReqMagicMountsUpgrade(skin_id); }
void ZQMountCtrl::ReqChangeMountsSkin(std::optional<int> skin_id) { MountsCtrl::ReqChangeMountsSkin(skin_id); }
void ZQMountCtrl::ReqMountsUpgrade(std::optional<int> type) { MountsCtrl::ReqGeneralMountsUpgrade(type); }

// ---------------------------------------------------------------------------------- reminders

int ZQMountCtrl::MountsRemindNum(const std::string& remind_name) {
  // The gate applies only when a view manager exists; without one the count goes ahead. The result
  // is a flag, 1 or 0, not the number of skins that can be upgraded.
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::ZQMountView).allowed) return 0;
  if (remind_name == RemindName::ZQMount) return data_->GetMountsMagicRemindNum();
  return 0;
}

void ZQMountCtrl::DoMagicRemind() {
  Recount();
  FlushTab(TabIndex::zq_mount);
}

void ZQMountCtrl::FlushXianjian() { FlushTab(TabIndex::zq_xianjian); }

void ZQMountCtrl::FlushOpenMountTab() {
  // Unlike DoMagicRemind, this sends nothing to a closed window.
  if (IsViewOpen()) FlushTab(TabIndex::zq_mount);
}

// ---------------------------------------------------------------------------------- reactions

void ZQMountCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  // These two attributes are the ones the model reads for the worn mount: the first decides a
  // record's isWear, the second is the mount's shape. Other attribute changes are frequent input
  // that needs no recount here.
  if (key != OBJ_ATTR::ACTOR_DEFAULT_RIDE && key != OBJ_ATTR::ACTOR_MOUNT_APPEARANCE) return;
  DoMagicRemind();
  FlushOpenMountTab();
}

void ZQMountCtrl::RoleOtherDataChangeCallback(OTHER_OBJ_ATTR key, int64_t) {
  // The riding state is the only attribute of this second set that the model reads.
  if (key != OTHER_OBJ_ATTR::ACTOR_RIDE_CLIENT_STATE) return;
  DoMagicRemind();
  FlushOpenMountTab();
}

void ZQMountCtrl::OnItemChange(std::optional<int> item_id) {
  FlushOpenMountTab();
  // A change without an item id, or of an item outside the watched set, redraws an open tab but
  // does not recount the reminder.
  if (item_id && data_->IsWatchedItem(*item_id)) DoMagicRemind();
}
