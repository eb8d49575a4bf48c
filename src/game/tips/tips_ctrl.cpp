#include "game/tips/tips_ctrl.h"

TipsCtrl::TipsCtrl() : Singleton(this, "[TipsCtrl] Attemp to create a singleton twice !") {}
