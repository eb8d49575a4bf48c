#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/holy_awaken/holy_awaken_data.h"

class HolyAwakenCtrl : public BaseController, public Singleton<HolyAwakenCtrl> {
 public:
  HolyAwakenCtrl();
  std::unique_ptr<HolyAwakenData> data = std::make_unique<HolyAwakenData>();
};
