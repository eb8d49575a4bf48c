#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_kill_boss/cross_kill_boss_data.h"

class CrossKillBossCtrl : public BaseController, public Singleton<CrossKillBossCtrl> {
 public:
  CrossKillBossCtrl();
  std::unique_ptr<CrossKillBossData> data = std::make_unique<CrossKillBossData>();
};
