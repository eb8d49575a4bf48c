#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/explore/explore_data.h"

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl> {
 public:
  ExploreCtrl();
  // The hunt's total remind count: its parts plus the first-login flag.
  int GetAllRemind() const { return data->parts_remind + data->GetIsFirstLogin(); }
  // Asks for the hunt's front-page data (CSFirstPageDataReq).
  void SendFirstPageDataReq();
  // Opens the first of the hunt windows (Explore, LingLongExplore, LingLongExploreTwo) that the
  // window manager allows; none allowed: nothing.
  static void OpenFirstExploreWindow();
  std::unique_ptr<ExploreData> data = std::make_unique<ExploreData>();
};
