#include "game/team/team_ctrl.h"

TeamCtrl::TeamCtrl() : Singleton(this, "TeamCtrl") {}
