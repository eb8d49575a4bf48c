#pragma once
#include "game/common/base_controller.h"

class TreasureStoreCtrl : public BaseController, public Singleton<TreasureStoreCtrl> {
 public:
  TreasureStoreCtrl();
};
