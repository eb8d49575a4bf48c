/*
 * Constructor only: it names the instance for the singleton base.
 */
#include "game/strategy/strategy_ctrl.h"

StrategyCtrl::StrategyCtrl() : Singleton(this, "[StrategyCtrl] Attemp to create a singleton twice !") {}
