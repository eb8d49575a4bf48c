#pragma once
// LingLongExploreTwoView: the second library hunt's window (the design is
// LingLongExploreHuntView): its rows are AddUpRecordTwoRender and TreasureRecycleRender, it fills
// the link text, and it uses the first hunt's warehouse window and chest view.
#include "game/ling_long_explore/ling_long_explore_view.h"

class LingLongExploreTwoView : public LingLongExploreHuntView {
 public:
  LingLongExploreTwoView();
};
