// The gallery's festival stages: the 27 host views of the festival window, and the treasure
// hunt's reward tip that the festival draw pages open.
#include <string>
#include <vector>

#include "app/dev_gallery_stages_shared.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"

namespace dev_gallery_stages {

namespace {

// The trailer's host view is open while the trailer period runs; the others by their state.
bool FestivalOpen(int view) {
  const CommonNewActivityData* store = CommonNewActivityData::Instance;
  if (!store) return false;
  return view == 24 ? store->IsOpenTrailer() : store->GetIsOpen(FestivalViewName(view));
}

// The stage of host view n: the devserver scripts no festival state yet, so no control opens
// a festival and the stage waits for nothing; the function-opening gate then says why the view
// has no picture. With the controls that open it, the stage waits for the view to be open.
GalleryStage FestivalStage(int view, std::vector<std::string> controls) {
  GalleryStage stage;
  stage.controls = std::move(controls);
  if (!stage.controls.empty()) stage.ready = [view] { return FestivalOpen(view); };
  return stage;
}

// Shipped items for the reward tip: a transfer stone, a starred weapon, an illusion's unlock item.
constexpr int kTipItems[] = {kTransferStone, 19501, 8711};

}  // namespace

void AddFestivalStages(GalleryStages& stages) {
  for (int view = 1; view <= 27; ++view) stages[std::string(FestivalViewName(view))] = FestivalStage(view, {});
  stages["ExploreTip"] = {.open = GalleryStage::Open::ByCall,
                          .call =
                              [] {
                                if (!ExploreCtrl::Instance) return false;
                                std::vector<ExploreRewardItem> rewards;
                                for (int id : kTipItems) rewards.push_back({.item_id = id});
                                ExploreCtrl::Instance->OpenTips(std::move(rewards));
                                return true;
                              },
                          .window = [] { return ExploreCtrl::Instance ? ExploreCtrl::Instance->explore_tip.get() : nullptr; }};
}

}  // namespace dev_gallery_stages
