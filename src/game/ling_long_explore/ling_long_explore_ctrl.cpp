#include "game/ling_long_explore/ling_long_explore_ctrl.h"

LingLongExploreCtrl::LingLongExploreCtrl()
    : Singleton(this, "[LingLongExploreCtrl]:Attempt to create singleton twice!") {}
