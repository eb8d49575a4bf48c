#include "game/effect/effect_ctrl.h"

EffectCtrl::EffectCtrl() : Singleton(this, "[EffectCtrl] Attemp to create a singleton twice !") {}
