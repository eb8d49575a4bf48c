#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/ling_long_explore_two/ling_long_explore_two_data.h"

class LingLongExploreTwoCtrl : public BaseController, public Singleton<LingLongExploreTwoCtrl> {
 public:
  LingLongExploreTwoCtrl();
  std::unique_ptr<LingLongExploreTwoData> data = std::make_unique<LingLongExploreTwoData>();
};
