/*
 * The constructor only claims the singleton; it registers no messages.
 */
#include "game/xinfa/xinfa_ctrl.h"

XinfaCtrl::XinfaCtrl() : Singleton(this, "[XinfaCtrl] Attemp to create a singleton twice !") {}
