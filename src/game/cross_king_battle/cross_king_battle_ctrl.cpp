#include "game/cross_king_battle/cross_king_battle_ctrl.h"

CrossKingBattleCtrl::CrossKingBattleCtrl() : Singleton(this, "CrossKingBattleCtrl") {}
