#pragma once
// The common error notice and the server's error numbers, through the widget kit's notice
// service, which this controller owns: a number some controller claims goes to its claim
// (BaseController::RegisterErrNumCallback); the others show their text as the error notice.
#include <string>

#include "game/common/base_controller.h"
#include "runtime/ui/ui_services.h"

class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl> {
 public:
  SysMsgCtrl();

  // The common error notice for the player.
  void ErrorRemind(const std::string& text) { service_.ErrorRemind(text); }
  void RegisterErrNumCallback(int err_num, SysMsgService::ErrNumHandler fn) {
    service_.RegisterErrNumCallback(err_num, std::move(fn));
  }
  SysMsgService& service() { return service_; }

 private:
  SysMsgService service_;
};
