#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/change_name_gift/change_name_gift_data.h"

class ChangeNameGiftCtrl : public BaseController, public Singleton<ChangeNameGiftCtrl> {
 public:
  ChangeNameGiftCtrl();
  std::unique_ptr<ChangeNameGiftData> data = std::make_unique<ChangeNameGiftData>();
};
