#pragma once
#include "game/common/base_controller.h"

class CoolChatCtrl : public BaseController, public Singleton<CoolChatCtrl> {
 public:
  CoolChatCtrl();
};
