#include "game/explore_rune/explore_rune_ctrl.h"

ExploreRuneCtrl::ExploreRuneCtrl() : Singleton(this, "[ExploreRuneCtrl]:Attempt to create singleton twice!") {}
