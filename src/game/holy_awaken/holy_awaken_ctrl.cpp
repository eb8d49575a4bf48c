#include "game/holy_awaken/holy_awaken_ctrl.h"

HolyAwakenCtrl::HolyAwakenCtrl() : Singleton(this, "[HolyAwakenCtrl] Attemp to create a singleton twice !") {}
