#pragma once
#include "game/common/base_controller.h"
#include "game/cool_chat/cool_chat_data.h"

class CoolChatCtrl : public BaseController, public Singleton<CoolChatCtrl> {
 public:
  CoolChatCtrl();

 private:
  CoolChatData data_;
};
