#include "game/god_shield/god_shield_ctrl.h"

GodShieldCtrl::GodShieldCtrl() : Singleton(this, "[GodShieldCtrl]:Attempt to create singleton twice!") {}
