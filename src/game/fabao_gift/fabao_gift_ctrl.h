#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/fabao_gift/fa_bao_gift_data.h"

class FabaoGiftCtrl : public BaseController, public Singleton<FabaoGiftCtrl> {
 public:
  FabaoGiftCtrl();
  std::unique_ptr<FaBaoGiftData> data = std::make_unique<FaBaoGiftData>();
};
