#pragma once
#include "game/common/base_controller.h"

class BaiPiaoGiftCtrl : public BaseController, public Singleton<BaiPiaoGiftCtrl> {
 public:
  BaiPiaoGiftCtrl();
};
