#include "game/tower_battle/tower_battle_ctrl.h"

TowerBattleCtrl::TowerBattleCtrl() : Singleton(this, "TowerBattleCtrl") {}
