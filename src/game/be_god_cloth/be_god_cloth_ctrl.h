#pragma once
#include "game/common/base_controller.h"

class BeGodClothCtrl : public BaseController, public Singleton<BeGodClothCtrl> {
 public:
  BeGodClothCtrl();
};
