#include "game/strategy/strategy_ctrl.h"

StrategyCtrl::StrategyCtrl() : Singleton(this, "StrategyCtrl") {}
