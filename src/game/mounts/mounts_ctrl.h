#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/mounts/mounts_data.h"

class MountsCtrl : public BaseController, public Singleton<MountsCtrl> {
 public:
  MountsCtrl();
  std::unique_ptr<MountsData> data = std::make_unique<MountsData>();
};
