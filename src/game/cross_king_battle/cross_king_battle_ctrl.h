#pragma once
#include "game/common/base_controller.h"

class CrossKingBattleCtrl : public BaseController, public Singleton<CrossKingBattleCtrl> {
 public:
  CrossKingBattleCtrl();
};
