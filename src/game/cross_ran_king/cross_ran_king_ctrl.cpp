#include "game/cross_ran_king/cross_ran_king_ctrl.h"

CrossRanKingCtrl::CrossRanKingCtrl() : Singleton(this, "[CrossRanKingCtrl] Attemp to create a singleton twice !") {}
