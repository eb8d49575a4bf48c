#include "game/fuben/fuben_ctrl.h"

#include "game/common/alert.h"
#include "protocol/fuben_msg.h"
#include "runtime/view/view_manager.h"

FubenCtrl::FubenCtrl() : Singleton(this, "[FubenCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol<CSExpFbReq>();
  RegisterProtocol<CSEnterTaskFubenReq>();
}

FubenCtrl::~FubenCtrl() {
  if (exit_alert_) exit_alert_->DeleteMe();
  if (tips_alert_) tips_alert_->DeleteMe();
}

void FubenCtrl::OnExpFbQeq(int request_type, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSExpFbReq>();
  req.request_type = request_type;
  req.index = index;
  req.EncodeAndSend();
}

void FubenCtrl::SendReqEnterTaskFubenOperate(int task_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEnterTaskFubenReq>();
  req.taskId = task_id;
  req.EncodeAndSend();
}

Alert* FubenCtrl::GetExitFubenAlert() {
  if (!exit_alert_) exit_alert_ = std::make_unique<Alert>();
  return exit_alert_.get();
}

Alert* FubenCtrl::GetTipsAlert() {
  if (!tips_alert_) tips_alert_ = std::make_unique<Alert>();
  return tips_alert_.get();
}

void FubenCtrl::OpenMibaoFuQuickBuyView() {
  const auto need = data->GetMibaoFBKeyConsumeNum();
  const auto have = data->GetMibaoFuBenItemNum();
  if (!need || !have || !ViewManager::Instance) return;
  const int missing = *need > *have ? *need - *have : 1;
  ViewManager::Instance->Open("QuickBuy");
  ViewManager::Instance->FlushView("QuickBuy", 0, "param", ViewValue::List({data->mibao_key_item_id, missing}));
}
