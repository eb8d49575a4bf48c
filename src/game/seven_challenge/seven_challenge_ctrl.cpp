/*
 * Registers the controller as the single instance; its model comes from the member initializer.
 */
#include "game/seven_challenge/seven_challenge_ctrl.h"

SevenChallengeCtrl::SevenChallengeCtrl()
    : Singleton(this, "[SevenChallengeCtrl] Attemp to create a singleton twice !") {}
