#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cool_chat/cool_chat_data.h"

class CoolChatCtrl : public BaseController, public Singleton<CoolChatCtrl> {
 public:
  CoolChatCtrl();
  CoolChatData* data() { return data_.get(); }

 private:
  std::unique_ptr<CoolChatData> data_;
};
