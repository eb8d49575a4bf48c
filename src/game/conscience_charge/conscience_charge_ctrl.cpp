/*
 * Takes the red packet's state message into the model, then flushes the popup and rechecks the
 * reminder. The model must be updated first, because both of those read from it. The reminder
 * check and the message handler are registered only if their services exist when the controller is
 * built.
 */
#include "game/conscience_charge/conscience_charge_ctrl.h"

#include "game/common/view_def.h"
#include "game/conscience_charge/conscience_charge_view.h"
#include "protocol/recharge_activity_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

// Replaces all three fields at once; nothing of the previous message is merged in.
void ConscienceChargeData::SetData(const SCConscienceCharge& msg) {
  awardFlag = msg.awardFlag;
  icon = msg.icon;
  conscienceCharge = msg.conscienceCharge;
}

ConscienceChargeCtrl::ConscienceChargeCtrl()
    : Singleton(this, "[ConscienceChargeCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<ConscienceChargeData>()),
      view_(std::make_unique<ConscienceChargeView>()) {
  if (RemindManager* rm = RemindManager::Instance)
    rm->RegisterCheckRemind([this](const std::string&) { return data ? data->GetConscienceChargeRed() : 0; },
                            RemindName::ConscienceCharge);
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&ConscienceChargeCtrl::OnSCConscienceCharge);
}

ConscienceChargeCtrl::~ConscienceChargeCtrl() {
  // The check captures this, so it is withdrawn before the model it reads is released.
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::ConscienceCharge);
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void ConscienceChargeCtrl::OnSCConscienceCharge(const SCConscienceCharge& msg) {
  data->SetData(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ConscienceChargeView, 0, "all");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ConscienceCharge);
}
