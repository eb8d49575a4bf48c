#include "game/common/base_controller.h"

#include "game/common/base_data.h"
#include "game/common/err_num_router.h"
#include "runtime/view/view_manager.h"

BaseController::~BaseController() {
  for (int n : err_nums_) ErrNumRouter::Unregister(n, this);
}

void BaseController::ClaimErrNum(int err_num, std::function<void(int)> fn) {
  ErrNumRouter::Register(err_num, std::move(fn), this);
  err_nums_.push_back(err_num);
}

int BaseData::HandleGetRemindNum(const std::string& remind_name) {
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(view_name_).allowed) return 0;
  return GetRemindNum(remind_name);
}
