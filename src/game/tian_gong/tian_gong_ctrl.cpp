/*
 * Construction only claims the single-instance slot; no message handler is registered here.
 */
#include "game/tian_gong/tian_gong_ctrl.h"

TianGongCtrl::TianGongCtrl() : Singleton(this, "[TianGongCtrl] Attemp to create a singleton twice !") {}
