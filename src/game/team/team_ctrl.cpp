#include "game/team/team_ctrl.h"

TeamCtrl::TeamCtrl() : Singleton(this, "[TeamCtrl] Attemp to create a singleton twice !") {}
