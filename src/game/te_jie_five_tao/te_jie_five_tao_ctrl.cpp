/*
 * Registers the controller as the singleton, with its message for duplicates.
 */
#include "game/te_jie_five_tao/te_jie_five_tao_ctrl.h"

TeJieFiveTaoCtrl::TeJieFiveTaoCtrl() : Singleton(this, "[TeJieFiveTaoCtrl] Attemp to create a singleton twice !") {}
