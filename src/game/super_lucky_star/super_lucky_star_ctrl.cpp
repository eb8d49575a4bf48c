/*
 * Defines the singleton constructor and a defaulted destructor, with no further logic.
 */
#include "game/super_lucky_star/super_lucky_star_ctrl.h"

SuperLuckyStarCtrl::SuperLuckyStarCtrl()
    : Singleton(this, "[SuperLuckyStarCtrl] Attemp to create a singleton twice !") {}

SuperLuckyStarCtrl::~SuperLuckyStarCtrl() = default;
