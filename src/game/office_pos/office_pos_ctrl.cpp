#include "game/office_pos/office_pos_ctrl.h"

OfficePosCtrl::OfficePosCtrl() : Singleton(this, "[OfficePosCtrl] Attemp to create a singleton twice !") {}
