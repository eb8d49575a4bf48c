#include "game/office_pos/office_pos_ctrl.h"

OfficePosCtrl::OfficePosCtrl() : Singleton(this, "OfficePosCtrl") {}
