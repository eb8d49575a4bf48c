#pragma once
// ExploreCtrl: the treasure hunt's controller: its model, its front-page request and its reward
// tip, which the festival draw pages open for their rare rewards as well, and the opening of the
// first hunt window the gate allows.
#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/explore/explore_data.h"

class ExploreTip;

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl> {
 public:
  ExploreCtrl();
  ~ExploreCtrl() override;
  // The hunt's total remind count: its parts plus the first-login flag.
  int GetAllRemind() const { return data->parts_remind + data->GetIsFirstLogin(); }
  // Asks for the hunt's front page.
  void SendFirstPageDataReq();
  // Shows the rewards in the reward tip; when the tip closes, the items fly into the open hunt
  // windows (FlyIntoHuntWindows).
  void OpenTips(std::vector<ExploreRewardItem> rewards);
  // Each item's icon flies from the middle of the screen into the hunt windows that are open
  // (the main hunt and its two library hunts). No such window is built yet, so nothing flies.
  void FlyIntoHuntWindows(const std::vector<ExploreRewardItem>& rewards);
  // Opens the first of the hunt windows (Explore, LingLongExplore, LingLongExploreTwo) that the
  // window manager allows; none allowed: nothing.
  static void OpenFirstExploreWindow();

  std::unique_ptr<ExploreData> data = std::make_unique<ExploreData>();
  std::unique_ptr<ExploreTip> explore_tip;
};
