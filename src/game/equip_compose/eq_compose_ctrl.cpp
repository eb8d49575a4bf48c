#include "game/equip_compose/eq_compose_ctrl.h"

EqComposeCtrl::EqComposeCtrl() : Singleton(this, "[EqComposeCtrl] attempt to create singleton twice!") {}
