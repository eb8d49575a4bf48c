#include "game/bright_firework/bright_firework_ctrl.h"

BrightFireworkCtrl::BrightFireworkCtrl()
    : Singleton(this, "[BrightFireworkCtrl] Attemp to create a singleton twice !") {}
