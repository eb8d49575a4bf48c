#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/ling_long_explore/ling_long_explore_data.h"

class LingLongExploreCtrl : public BaseController, public Singleton<LingLongExploreCtrl> {
 public:
  LingLongExploreCtrl();
  std::unique_ptr<LingLongExploreData> data = std::make_unique<LingLongExploreData>();

 private:
  FunOpenCheck fun_open_check_{ViewName::LingLongExplore, [this] { return data->GetIsOpen(); }};
};
