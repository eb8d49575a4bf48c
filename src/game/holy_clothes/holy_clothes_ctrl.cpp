#include "game/holy_clothes/holy_clothes_ctrl.h"

HolyClothesCtrl::HolyClothesCtrl() : Singleton(this, "[HolyClothesCtrl]:Attempt to create singleton twice!") {}
