#include "game/profession_awaken/profession_awaken_ctrl.h"

ProfessionAwakenCtrl::ProfessionAwakenCtrl()
    : Singleton(this, "[ProfessionAwakenCtrl] Attemp to create a singleton twice !") {}
