#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/profession_awaken/profession_awaken_data.h"

class ProfessionAwakenCtrl : public BaseController, public Singleton<ProfessionAwakenCtrl> {
 public:
  ProfessionAwakenCtrl();
  std::unique_ptr<ProfessionAwakenData> data = std::make_unique<ProfessionAwakenData>();
};
