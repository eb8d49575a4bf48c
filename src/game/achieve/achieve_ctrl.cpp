#include "game/achieve/achieve_ctrl.h"

AchieveCtrl::AchieveCtrl() : Singleton(this, "[AchieveCtrl] attempt to create singleton twice!") {}
