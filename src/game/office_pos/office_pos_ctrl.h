#pragma once
#include "game/common/base_controller.h"

class OfficePosCtrl : public BaseController, public Singleton<OfficePosCtrl> {
 public:
  OfficePosCtrl();

  // Asks the official-position feature for its state. That feature's request is not defined
  // yet: the call is logged and nothing is sent.
  static void SendOfficeReq(int type);
};
