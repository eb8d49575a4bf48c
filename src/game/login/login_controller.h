#pragma once
#include "game/common/base_controller.h"

class LoginController : public BaseController, public Singleton<LoginController> {
 public:
  LoginController();

  // The login's first step: restores the cross-server state from the data cache, then either
  // reconnects (a reconnection under way) or begins the account sign-in.
  void StartLogin();
  bool IsOnCrossServer() const { return IS_ON_CROSSSERVER; }
  bool IsReconnecting() const { return is_reconnecting_; }

 private:
  bool IS_ON_CROSSSERVER = false;
  bool is_reconnecting_ = false;
};
