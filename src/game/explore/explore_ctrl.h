#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/explore/explore_data.h"

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl> {
 public:
  ExploreCtrl();
  // The hunt's total remind count: its parts plus the first-login flag.
  int GetAllRemind() const { return data->parts_remind + data->GetIsFirstLogin(); }
  std::unique_ptr<ExploreData> data = std::make_unique<ExploreData>();
};
