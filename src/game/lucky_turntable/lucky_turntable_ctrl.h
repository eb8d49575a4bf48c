#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/lucky_turntable/lucky_turntable_data.h"

struct SCLuckyTurntableInfo;

class LuckyTurntableCtrl : public BaseController, public Singleton<LuckyTurntableCtrl> {
 public:
  LuckyTurntableCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnLuckyTurntableInfo(const SCLuckyTurntableInfo& msg);
  std::unique_ptr<LuckyTurntableData> data = std::make_unique<LuckyTurntableData>();
};
