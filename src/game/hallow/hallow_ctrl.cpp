/*
 * Keeps four reminders current by asking the remind manager to recount them when something they
 * depend on changes. The counts come from HallowData; this code links each reminder name to its
 * count and listens to the bag, the worn equipment, the role's attributes, the login and the
 * server time. The stored owner pointers prevent a second subscription and tell the destructor
 * what to undo.
 */
#include "game/hallow/hallow_ctrl.h"

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/hallow/hallow_data.h"
#include "game/hallow/hallow_view.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"

namespace {

// The reminders recounted when profession or sex changes; the hat is left out here and has its own
// trigger in the worn equipment.
constexpr const char* kSynthesisReminds[] = {RemindName::GodWeapon, RemindName::GodEquip, RemindName::GodAccessories};
constexpr const char* kReminds[] = {RemindName::GodWeapon, RemindName::GodEquip, RemindName::GodAccessories,
                                    RemindName::BambooHat};

}  // namespace

HallowCtrl::HallowCtrl() : Singleton(this, "[HallowCtrl] Attempt to create a singleton twice !") {
  view_ = std::make_unique<HallowView>();
  data_ = std::make_unique<HallowData>();
  RegisterAllProtocols();
  if (RemindManager::Instance)
    for (const char* name : kReminds) {
      // The check function captures this, so the destructor has to unregister all four names.
      RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
      RemindManager::Instance->AddRemindToGroup(RemindGroupName::HallowGroup, name);
    }
  // The bag and worn models may come after this controller; a role's login finds them there.
  RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    Subscribe();
    RecountAll();
  });
  RegisterGlobalEvent(OtherEventType::SERVER_TIME_CHANGE, [this] { RecountAll(); });
  Subscribe();
}

HallowCtrl::~HallowCtrl() {
  if (RemindManager::Instance)
    for (const char* name : kReminds) RemindManager::Instance->UnRegisterCheckRemind(name);
  // Unsubscribing needs the model to be the one subscribed to. If it has been destroyed or
  // replaced, the stored pointer no longer equals Instance and is not followed.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_handle_);
  if (worn_owner_ && worn_owner_ == EquipData::Instance) worn_owner_->UnNotifyDataChangeCallBack(worn_handle_);
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  // The window, then the model.
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

// Maps a reminder name to its count; an unknown name gives 0.
int HallowCtrl::GetRemindNum(const std::string& remind_name) {
  if (remind_name == RemindName::GodWeapon) return HallowData::GetGodWeaponData();
  if (remind_name == RemindName::GodEquip) return HallowData::GetGodEquipData();
  if (remind_name == RemindName::GodAccessories) return HallowData::GetGodAccessoriesData();
  if (remind_name == RemindName::BambooHat) return HallowData::GetBambooHatData();
  return 0;
}

// Can be called repeatedly, since each block runs only until its model has been found. If the bag
// model is missing at construction, bag_owner_ stays null and the login call subscribes to the bag
// while skipping the two already done.
void HallowCtrl::Subscribe() {
  if (!attr_owner_ && RoleData::Instance) {
    attr_owner_ = RoleData::Instance;
    attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
      // Other attribute changes are ignored, so they cause no recount.
      if (key == OBJ_ATTR::ACTOR_PROF || key == OBJ_ATTR::ACTOR_SEX) RecountSynthesis();
    });
    attr_owner_->NotifyAttrChange(attr_fn_);
  }
  if (!worn_owner_ && EquipData::Instance) {
    worn_owner_ = EquipData::Instance;
    // A whole new list (slot -1) may bring or take the hat as well.
    worn_handle_ = worn_owner_->NotifyDataChangeCallBack(EquipData::SlotChangeFn([](int slot, int64_t) {
      // The hat's own slot and -1 pass this test; a change in any other slot leaves the reminder
      // alone.
      if ((slot == EquipIndex::itGodHatsPos || slot < 0) && RemindManager::Instance)
        RemindManager::Instance->DoRemind(RemindName::BambooHat);
    }));
  }
  if (!bag_owner_ && ItemData::Instance) {
    bag_owner_ = ItemData::Instance;
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { RecountAll(); });
    bag_handle_ = bag_owner_->NotifyDataChangeCallBack(bag_fn_);
  }
}

void HallowCtrl::RecountSynthesis() {
  if (!RemindManager::Instance) return;
  for (const char* name : kSynthesisReminds) RemindManager::Instance->DoRemind(name);
}

void HallowCtrl::RecountAll() {
  // Without the manager there is nobody to notify, so the recount is skipped.
  if (!RemindManager::Instance) return;
  for (const char* name : kReminds) RemindManager::Instance->DoRemind(name);
}
