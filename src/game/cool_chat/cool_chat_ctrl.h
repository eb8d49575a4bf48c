#pragma once
#include <memory>

#include "game/common/base_controller.h"

class CoolChatData;

class CoolChatCtrl : public BaseController, public Singleton<CoolChatCtrl> {
 public:
  CoolChatCtrl();
  ~CoolChatCtrl() override;

 private:
  std::unique_ptr<CoolChatData> data_;
};
