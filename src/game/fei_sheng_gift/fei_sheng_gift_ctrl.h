#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/fei_sheng_gift/fei_sheng_gift_data.h"

struct SCFeiShengGiftInfoAndData;

class FeiShengGiftCtrl : public BaseController, public Singleton<FeiShengGiftCtrl> {
 public:
  FeiShengGiftCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnFeiShengGiftInfoAndData(const SCFeiShengGiftInfoAndData& msg);
  std::unique_ptr<FeiShengGiftData> data = std::make_unique<FeiShengGiftData>();
};
