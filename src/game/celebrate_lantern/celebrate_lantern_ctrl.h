#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/celebrate_lantern/celebrate_lantern_data.h"

class CelebrateLanternCtrl : public BaseController, public Singleton<CelebrateLanternCtrl> {
 public:
  CelebrateLanternCtrl();
  std::unique_ptr<CelebrateLanternData> data = std::make_unique<CelebrateLanternData>();
};
