#include "game/society/society_ctrl.h"

SocietyCtrl::SocietyCtrl() : Singleton(this, "SocietyCtrl") {}
