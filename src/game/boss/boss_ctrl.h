#pragma once
#include <memory>

#include "game/boss/boss_data.h"
#include "game/common/base_controller.h"

class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  BossCtrl();
  // Leave the boss scene and go back (CSWorldBossBackReq).
  static void ReqWorldBossBack();
  // The boss model, as features reach it.
  std::unique_ptr<BossData> data = std::make_unique<BossData>();
};
