#pragma once
#include <memory>

#include "game/boss_bounty/boss_bounty_data.h"
#include "game/common/base_controller.h"

class BossBountyCtrl : public BaseController, public Singleton<BossBountyCtrl> {
 public:
  BossBountyCtrl();
  std::unique_ptr<BossBountyData> data = std::make_unique<BossBountyData>();
};
