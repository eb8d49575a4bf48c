#pragma once
// ExploreRuneTip: the rune hunt's result tip: the treasure hunt's tip (one scrolling row of
// TextCells, up to three showing, OK or a tap beside it closes) whose closing runs nothing
// further; a second result while it is open replaces its list.
#include <vector>

#include "game/explore/explore_tip.h"

class ExploreRuneTip : public ExploreTip {
 public:
  void SetData(std::vector<ExploreRewardItem> rewards) { ExploreTip::SetData(std::move(rewards), nullptr); }
};
