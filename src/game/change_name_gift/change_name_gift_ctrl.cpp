/*
 * Ties the gift's model and window to the server's state message. Each message is stored in the
 * model first, because the purchase check, the window, the HUD and the reminder that follow all
 * depend on the new flag. The reminder callback reads the model through this object, so it is
 * registered for this object's lifetime only.
 */
#include "game/change_name_gift/change_name_gift_ctrl.h"

#include "game/change_name_gift/change_name_gift_view.h"
#include "game/common/view_def.h"
#include "game/recharge/real_money_purchase.h"
#include "protocol/charge_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

ChangeNameGiftCtrl::ChangeNameGiftCtrl()
    : Singleton(this, "[ChangeNameGiftCtrl] attempt to create singleton twice!"),
      data(std::make_unique<ChangeNameGiftData>()),
      view_(std::make_unique<ChangeNameGiftView>()) {
  RegisterProtocol(&ChangeNameGiftCtrl::OnChangeNameGiftInfo);
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string&) { return data ? data->GetRemindNum() : 0; }, RemindName::ChangeNameGift);
    rm->SetRemindGroup(RemindGroupName::ChangeNameGiftGroup, {RemindName::ChangeNameGift});
    // Counts at once, so the login dot shows without waiting for a server message.
    rm->DoRemind(RemindName::ChangeNameGift);
  }
}

ChangeNameGiftCtrl::~ChangeNameGiftCtrl() {
  // Must precede the resets below, since the callback captures this object.
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::ChangeNameGift);
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void ChangeNameGiftCtrl::OnChangeNameGiftInfo(const SCChangeNameGiftInfo& msg) {
  // Read before the setter overwrites it. Going from 0 to 1 settles the purchase; a repeated 1
  // does not.
  const int before = data->GetChangeNameGiftFlag();
  data->SetChangeNameGiftData(msg);
  if (data->GetChangeNameGiftFlag() != before) PurchaseSettled(ChargeRmbId::ChangeNameGift);
  if (ViewManager* vm = ViewManager::Instance) {
    vm->FlushView(ViewName::ChangeNameGift, 0, "all");
    vm->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChangeNameGift);
}
