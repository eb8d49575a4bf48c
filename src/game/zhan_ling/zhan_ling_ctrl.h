#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/zhan_ling/zhan_ling_data.h"

class ZhanLingCtrl : public BaseController, public Singleton<ZhanLingCtrl> {
 public:
  ZhanLingCtrl();
  std::unique_ptr<ZhanLingData> data = std::make_unique<ZhanLingData>();
};
