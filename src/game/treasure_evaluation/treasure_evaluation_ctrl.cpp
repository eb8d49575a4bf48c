#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"

TreasureEvaluationCtrl::TreasureEvaluationCtrl()
    : Singleton(this, "[TreasureEvaluationCtrl] Attemp to create a singleton twice !") {}
