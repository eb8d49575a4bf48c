#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/change_name_gift/change_name_gift_data.h"

struct SCChangeNameGiftInfo;

class ChangeNameGiftCtrl : public BaseController, public Singleton<ChangeNameGiftCtrl> {
 public:
  ChangeNameGiftCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnChangeNameGiftInfo(const SCChangeNameGiftInfo& msg);
  std::unique_ptr<ChangeNameGiftData> data = std::make_unique<ChangeNameGiftData>();
};
