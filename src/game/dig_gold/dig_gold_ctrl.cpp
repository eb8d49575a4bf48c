/*
 * Sets up the controller as a singleton and adds no steps of its own.
 */
#include "game/dig_gold/dig_gold_ctrl.h"

DigGoldCtrl::DigGoldCtrl() : Singleton(this, "[DigGoldCtrl] Attemp to create a singleton twice !") {}

DigGoldCtrl::~DigGoldCtrl() = default;
