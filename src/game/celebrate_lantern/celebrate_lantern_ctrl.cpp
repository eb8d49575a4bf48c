#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"

CelebrateLanternCtrl::CelebrateLanternCtrl()
    : Singleton(this, "[CelebrateLanternCtrl]:Attempt to create singleton twice!") {}
