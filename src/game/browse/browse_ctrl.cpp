#include "game/browse/browse_ctrl.h"

BrowseCtrl::BrowseCtrl() : Singleton(this, "[BrowseCtrl] Attemp to create a singleton twice !") {}
