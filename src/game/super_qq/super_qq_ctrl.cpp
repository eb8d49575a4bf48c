/*
 * Registers the instance with its singleton base, nothing else.
 */
#include "game/super_qq/super_qq_ctrl.h"

SuperQQCtrl::SuperQQCtrl() : Singleton(this, "[SuperQQCtrl] Attemp to create a singleton twice !") {}
