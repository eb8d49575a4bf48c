#pragma once
#include "game/common/base_controller.h"

class MultiGuaJiCtrl : public BaseController, public Singleton<MultiGuaJiCtrl> {
 public:
  MultiGuaJiCtrl();
  // 0 outside multi-player idle; above 0 while the role is in it (1 on entering, then the
  // server's idle state).
  int isGuaJi = 0;
};
