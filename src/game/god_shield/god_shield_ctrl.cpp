/*
 * Ties the bag to the god-shield red dot and window. A bag change reaches ItemChangeCallBack,
 * which drops changes that touch no ticket, flushes the window if it is open and asks
 * RemindManager to recount; the number itself comes from GetRemindNum, which asks the data object.
 * The remind and bag callbacks capture this, so the destructor takes both back before it drops the
 * window and the data.
 */
#include "game/god_shield/god_shield_ctrl.h"

#include "config/server/scene_activity_tables.h"
#include "game/bag/item_data.h"
#include "game/god_shield/god_shield_data.h"
#include "game/god_shield/god_shield_view.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"

GodShieldCtrl::GodShieldCtrl() : Singleton(this, "[GodShieldCtrl]:Attempt to create singleton twice!") {
  data_ = std::make_unique<GodShieldData>();
  view_ = std::make_unique<GodShieldView>();
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, RemindName::GodShield);
    // The HUD icon of the entry window shows the dot by this group.
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::GodShieldGroup, RemindName::GodShield);
  }
  // The bag model may come after this controller; a role's login finds it there.
  RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Subscribe(); });
  Subscribe();
}

GodShieldCtrl::~GodShieldCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::GodShield);
  // The stored pointer is used only while it is still the current instance: once the bag model is
  // gone or replaced, the handle belongs to no list that can be reached.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_handle_);
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

void GodShieldCtrl::Subscribe() {
  // bag_owner_ doubles as the subscribed mark. The constructor and the login event both call this,
  // and the first call that finds a bag model registers; later calls return here, so one bag
  // change is not counted twice.
  if (bag_owner_ || !ItemData::Instance) return;
  bag_owner_ = ItemData::Instance;
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        ItemChangeCallBack(type, item_id);
      });
  bag_handle_ = bag_owner_->NotifyDataChangeCallBack(bag_fn_);
}

int GodShieldCtrl::GetRemindNum(const std::string& remind_name) {
  if (remind_name == RemindName::GodShield && data_) return data_->GetRemindConsume();
  return 0;
}

void GodShieldCtrl::ItemChangeCallBack(int change_type, std::optional<int> item_id) {
  bool matters = change_type == ITEM_CHANGE_TYPE::LIST;
  if (!matters && item_id)
    for (const GodShieldFbRow& row : GodShieldData::GetGodShieldCfg())
      if (GodShieldData::TicketId(row) == *item_id) {
        matters = true;
        break;
      }
  if (!matters) return;
  if (view_ && view_->IsOpen()) view_->Flush();
  ++recounts_;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GodShield);
}
