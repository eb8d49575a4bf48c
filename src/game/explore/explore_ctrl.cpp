#include "game/explore/explore_ctrl.h"

ExploreCtrl::ExploreCtrl() : Singleton(this, "[ExploreCtrl]:Attempt to create singleton twice!") {}
