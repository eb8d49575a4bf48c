#pragma once
// ExploreCtrl: the treasure hunt's controller: its model, its front-page request and its reward
// tip, which the festival draw pages open for their rare rewards as well, the opening of the
// first hunt window the gate allows, and the draw warehouse's requests and messages. Either
// warehouse message tells the festival controller (OnDrawWarehouseChanged), whose Qixi hunt and
// treasure-arrival red dots and store glows follow the warehouse.
#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/explore/explore_data.h"

class ExploreTip;
struct SCWearHouseDataFrom;
struct SCMoveToBag;

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl> {
 public:
  ExploreCtrl();
  ~ExploreCtrl() override;
  // The hunt's total remind count: its parts plus the first-login flag.
  int GetAllRemind() const { return data->parts_remind + data->GetIsFirstLogin(); }
  // Asks for the hunt's front page.
  void SendFirstPageDataReq();
  // Asks for the draw warehouse's contents.
  void SendReturnWarehouseDataReq();
  // Moves the warehouse item `series` into the bag; 0 moves every item.
  void SendMovetoBagReq(int64_t series);
  // The warehouse's whole list; the items that went into the bag.
  void OnWearHouseDataFrom(const SCWearHouseDataFrom& msg);
  void OnMoveToBag(const SCMoveToBag& msg);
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

 private:
  void OnWarehouseChanged();
};
