/*
 * Passes the blood pack's state message into the model, redraws what depends on it, and sends the
 * buy request when the popup asks for one.
 */
#include "game/blood_package/blood_package_ctrl.h"

#include "game/blood_package/blood_package_view.h"
#include "game/common/view_def.h"
#include "protocol/gift_pack_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

BloodPackageCtrl::BloodPackageCtrl()
    : Singleton(this, "[BloodPackageCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<BloodPackageData>()),
      view_(std::make_unique<BloodPackageView>()) {
  RegisterProtocol(&BloodPackageCtrl::OnBloodPackageState);
}

BloodPackageCtrl::~BloodPackageCtrl() {
  // The popup goes before the model, which it reads when it draws.
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void BloodPackageCtrl::OnBloodPackageState(const SCBloodPackageActState& msg) {
  // The state must be stored before the flag: state 1 with flag 1 opens the pack, then
  // SetFlagState closes it again.
  data->SetActState(msg.nState);
  data->SetFlagState(msg.nFlag);
  data->SetUseState(msg.nUse);
  if (ViewManager* vm = ViewManager::Instance) {
    vm->FlushView(ViewName::BloodPackageView, 0, "all");
    vm->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
}

void BloodPackageCtrl::CSReqBuyBloodPackage() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<::CSReqBuyBloodPackage>().EncodeAndSend();
}
