/*
 * Constructs the singleton with the text for a second creation.
 */
#include "game/exp_jade/exp_jade_ctrl.h"

ExpJadeCtrl::ExpJadeCtrl() : Singleton(this, "[ExpJadeCtrl] attempt to create singleton twice!") {}
