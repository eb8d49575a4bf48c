/*
 * Constructs the controller and hands its singleton base the duplicate-creation message.
 */
#include "game/refining_exp/refining_exp_ctrl.h"

RefiningExpCtrl::RefiningExpCtrl() : Singleton(this, "[RefiningExpCtrl] Attemp to create a singleton twice !") {}
