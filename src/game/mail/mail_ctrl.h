#pragma once
#include "game/common/base_controller.h"

class MailCtrl : public BaseController, public Singleton<MailCtrl> {
 public:
  MailCtrl();
};
