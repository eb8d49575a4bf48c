#pragma once
// RoleCtrl: the main role's controller. It takes the main role's information from the server
// into the main role record and the user record's scene, then announces it
// (LoginEventType::RECV_MAIN_ROLE_INFO), which the login road and the features that send their
// first requests listen to.
#include "game/common/base_controller.h"
#include "protocol/role_msg.h"

class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 public:
  RoleCtrl();
  void OnMainRoleInfo(const SCMainRoleInfo& msg);
};
