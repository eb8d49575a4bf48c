#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/lucky_turntable/lucky_turntable_data.h"

class LuckyTurntableCtrl : public BaseController, public Singleton<LuckyTurntableCtrl> {
 public:
  LuckyTurntableCtrl();
  std::unique_ptr<LuckyTurntableData> data = std::make_unique<LuckyTurntableData>();
};
