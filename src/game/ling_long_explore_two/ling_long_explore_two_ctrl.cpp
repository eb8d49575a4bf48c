#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"

LingLongExploreTwoCtrl::LingLongExploreTwoCtrl()
    : Singleton(this, "[LingLongExploreTwoCtrl]:Attempt to create singleton twice!") {}
