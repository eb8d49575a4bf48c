#pragma once
#include "game/common/base_controller.h"

class ClientCmdCtrl : public BaseController, public Singleton<ClientCmdCtrl> {
 public:
  ClientCmdCtrl();
};
