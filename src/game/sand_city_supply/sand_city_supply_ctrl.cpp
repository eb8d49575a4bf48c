/*
 * Registers the controller as its class's one instance through Singleton.
 */
#include "game/sand_city_supply/sand_city_supply_ctrl.h"

SandCitySupplyCtrl::SandCitySupplyCtrl()
    : Singleton(this, "[SandCitySupplyCtrl] Attemp to create a singleton twice !") {}
