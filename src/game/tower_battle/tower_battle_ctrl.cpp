/*
 * Hands the instance to Singleton; the header's member initializer makes the model.
 */
#include "game/tower_battle/tower_battle_ctrl.h"

TowerBattleCtrl::TowerBattleCtrl() : Singleton(this, "[TowerBattleCtrl] Attemp to create a singleton twice !") {}
