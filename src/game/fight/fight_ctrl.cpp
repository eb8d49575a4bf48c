#include "game/fight/fight_ctrl.h"

FightCtrl::FightCtrl() : Singleton(this, "[FightCtrl] attempt to create singleton twice!") {}
