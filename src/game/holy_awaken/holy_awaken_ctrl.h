#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/holy_awaken/holy_awaken_data.h"

struct SCHolyAwakenInfo;

class HolyAwakenCtrl : public BaseController, public Singleton<HolyAwakenCtrl> {
 public:
  HolyAwakenCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnHolyAwakenInfo(const SCHolyAwakenInfo& msg);
  std::unique_ptr<HolyAwakenData> data = std::make_unique<HolyAwakenData>();
};
