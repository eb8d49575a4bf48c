#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/fei_sheng_gift/fei_sheng_gift_data.h"

class FeiShengGiftCtrl : public BaseController, public Singleton<FeiShengGiftCtrl> {
 public:
  FeiShengGiftCtrl();
  std::unique_ptr<FeiShengGiftData> data = std::make_unique<FeiShengGiftData>();
};
