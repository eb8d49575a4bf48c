#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/fabao_gift/fa_bao_gift_data.h"

struct SCFabaoGiftInfoAndData;

class FabaoGiftCtrl : public BaseController, public Singleton<FabaoGiftCtrl> {
 public:
  FabaoGiftCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnFabaoGiftInfoAndData(const SCFabaoGiftInfoAndData& msg);
  std::unique_ptr<FaBaoGiftData> data = std::make_unique<FaBaoGiftData>();
};
