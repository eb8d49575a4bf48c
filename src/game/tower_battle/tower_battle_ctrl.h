#pragma once
#include "game/common/base_controller.h"

class TowerBattleCtrl : public BaseController, public Singleton<TowerBattleCtrl> {
 public:
  TowerBattleCtrl();
};
