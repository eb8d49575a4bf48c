#include "game/exchange/exchange_ctrl.h"

ExchangeCtrl::ExchangeCtrl() : Singleton(this, "[ExchangeCtrl] Attemp to create a singleton twice !") {}
