#pragma once
// LingLongExploreTwoData: the second time-limited hunt, with the first one's model.
#include "game/ling_long_explore/ling_long_explore_data.h"

class LingLongExploreTwoData : public LingLongExploreData {};
