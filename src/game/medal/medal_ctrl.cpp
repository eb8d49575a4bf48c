/*
 * Ties the medal model, window and reminder to three sources of change: the server's level
 * messages, the bag and the role's attributes. The constructor builds the window and model, then
 * subscribes to whichever managers exist. Each handler decides whether its change matters and, if
 * so, ends in Recount, which flushes the window and triggers the reminder; the registered check
 * takes its number from the model. The handlers use data_ without a test, so the model must exist
 * before they are attached and outlive them.
 */
#include "game/medal/medal_ctrl.h"

#include "game/bag/item_enums.h"
#include "game/common/currency_attr.h"
#include "game/common/view_def.h"
#include "game/medal/medal_view.h"
#include "protocol/medal_msg.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

MedalCtrl::MedalCtrl() : Singleton(this, "[MedalCtrl] Attemp to create a singleton twice !") {
  view_ = std::make_unique<MedalView>();
  data_ = std::make_unique<MedalData>();
  // A model-only host (a benchmark) has no message layer.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol<CSMedalUpgrade>();
    RegisterProtocol(&MedalCtrl::OnMedalInfo);
  }
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); }, RemindName::MedalView);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::MedalGroup, {RemindName::MedalView});
  }
  if (ItemData::Instance) {
    // The shared handle is kept because the destructor needs the same one to unsubscribe.
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) { OnItemChange(type, id); });
    bag_owner_ = ItemData::Instance;
    bag_owner_->NotifyDataChangeCallBack(bag_fn_);
  }
  // A currency some level costs: its role attribute's change recounts too.
  if (RoleData::Instance) {
    attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
      OnCurrencyChange(false, static_cast<int>(key));
    });
    other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>([this](OTHER_OBJ_ATTR key, int64_t, int64_t) {
      OnCurrencyChange(true, static_cast<int>(key));
    });
    attr_owner_ = RoleData::Instance;
    attr_owner_->NotifyAttrChange(attr_fn_);
    attr_owner_->NotifyOtherAttrChange(other_attr_fn_);
  }
}

MedalCtrl::~MedalCtrl() {
  // The window goes first, while the model still exists; the model is released last, after the
  // subscriptions are undone.
  if (view_) view_->DeleteMe();
  view_.reset();
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::MedalView);
  // Comparing with the current instance skips the call when the bag singleton subscribed to is
  // gone or replaced, as the kept pointer may then dangle. The role data below is treated alike.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_fn_);
  if (attr_owner_ && attr_owner_ == RoleData::Instance) {
    attr_owner_->UnNotifyAttrChange(attr_fn_);
    attr_owner_->UnNotifyOtherAttrChange(other_attr_fn_);
  }
  data_.reset();
}

void MedalCtrl::SendMedalUpgrade(int page, int index) {
  if (!ProtocolPool::Instance) return;
  // The request is a pooled object taken by reference, so both fields are written before sending.
  auto& req = ProtocolPool::Instance->GetProtocol<CSMedalUpgrade>();
  req.page = page;
  req.index = index;
  req.EncodeAndSend();
}

void MedalCtrl::OnMedalInfo(const SCMedalInfo& msg) {
  // Pack 1 carries one medal's level, patched into the stored list; other values replace the whole
  // list.
  if (msg.pack == 1) data_->AddLevelList(msg.level_data);
  else data_->SetLevelList(msg.level_list);
  Recount();
}

int MedalCtrl::GetRemindNum(const std::string& remind_name) const {
  return remind_name == RemindName::MedalView && data_ ? data_->GetMedalNum() : 0;
}

// A whole new bag list (the bag's arrival after the levels, at login) may hold any cost item,
// so it recounts too; a single change recounts when its item is a cost.
void MedalCtrl::OnItemChange(int change_type, std::optional<int> item_id) {
  // A change with no item id, or with a type of 0 or less other than LIST, is ignored.
  if (change_type == ITEM_CHANGE_TYPE::LIST || (change_type > 0 && item_id && data_->IsConsumeItemChange(*item_id))) Recount();
}

void MedalCtrl::OnCurrencyChange(bool other, int key) {
  for (int award_type : data_->consumeCurrencies) {
    const std::optional<MoneyAttrKey> holder = CurrencyAttrOf(award_type);
    // The two attribute enums are separate, so equal key numbers can mean different attributes;
    // the flag must match too.
    if (holder && holder->other == other && holder->key == key) {
      Recount();
      // One match is enough, so a change recounts at most once.
      return;
    }
  }
}

void MedalCtrl::Recount() const {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MedalView, 1);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MedalView);
}
