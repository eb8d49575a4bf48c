#include "game/common/base_controller.h"

#include "game/common/base_data.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

BaseController::~BaseController() {
  if (SysMsgService::Instance)
    for (int n : err_nums_) SysMsgService::Instance->UnRegisterErrNumCallback(n);
}

void BaseController::ClaimErrNum(int err_num, std::function<void(int)> fn) {
  // The error notice service belongs to SysMsgCtrl; controllers made before it cannot claim.
  if (!SysMsgService::Instance) return;
  SysMsgService::Instance->RegisterErrNumCallback(err_num, std::move(fn));
  err_nums_.push_back(err_num);
}

int BaseData::HandleGetRemindNum(const std::string& remind_name) {
  // A model made without a window name has no window to hold its count at 0.
  if (!view_name_.empty() && ViewManager::Instance && !ViewManager::Instance->CanShowUi(view_name_).allowed) return 0;
  return GetRemindNum(remind_name);
}
