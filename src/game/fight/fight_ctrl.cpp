#include "game/fight/fight_ctrl.h"

FightCtrl::FightCtrl() : Singleton(this, "FightCtrl") {}
