#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/ling_long_explore/ling_long_explore_data.h"

struct SCLingLongExploreState;

class LingLongExploreCtrl : public BaseController, public Singleton<LingLongExploreCtrl> {
 public:
  LingLongExploreCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnLingLongExploreState(const SCLingLongExploreState& msg);
  std::unique_ptr<LingLongExploreData> data = std::make_unique<LingLongExploreData>();

 private:
  FunOpenCheck fun_open_check_{ViewName::LingLongExplore, [this] { return data->GetIsOpen(); }};
};
