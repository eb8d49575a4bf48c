/*
 * Registers the controller as the single instance and sets up nothing else.
 */
#include "game/shenlu/shenlu_ctrl.h"

ShenluCtrl::ShenluCtrl() : Singleton(this, "[ShenluCtrl] Attemp to create a singleton twice !") {}
