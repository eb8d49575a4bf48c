#include "game/boss_offer/boss_offer_ctrl.h"

BossOfferCtrl::BossOfferCtrl() : Singleton(this, "[BossOfferCtrl] Attemp to create a singleton twice !") {}
