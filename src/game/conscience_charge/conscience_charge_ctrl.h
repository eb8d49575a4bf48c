#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/conscience_charge/conscience_charge_data.h"

class ConscienceChargeCtrl : public BaseController, public Singleton<ConscienceChargeCtrl> {
 public:
  ConscienceChargeCtrl();
  std::unique_ptr<ConscienceChargeData> data = std::make_unique<ConscienceChargeData>();
};
