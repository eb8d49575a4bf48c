#include "game/three_countries/three_countries_ctrl.h"

ThreeCountriesCtrl::ThreeCountriesCtrl()
    : Singleton(this, "[ThreeCountriesCtrl] Attemp to create a singleton twice !") {}
