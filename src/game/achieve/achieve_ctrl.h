#pragma once
#include <memory>

#include "game/achieve/achieve_data.h"
#include "game/common/base_controller.h"

class AchieveCtrl : public BaseController, public Singleton<AchieveCtrl> {
 public:
  AchieveCtrl();
  std::unique_ptr<AchieveData> data = std::make_unique<AchieveData>();
};
