#pragma once
#include "game/common/base_controller.h"

class ChatCtrl : public BaseController, public Singleton<ChatCtrl> {
 public:
  ChatCtrl();
};
