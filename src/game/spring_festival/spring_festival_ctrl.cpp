/*
 * Construction just hands the instance to the singleton base.
 */
#include "game/spring_festival/spring_festival_ctrl.h"

SpringFestivalCtrl::SpringFestivalCtrl()
    : Singleton(this, "[SpringFestivalCtrl] Attemp to create a singleton twice !") {}
