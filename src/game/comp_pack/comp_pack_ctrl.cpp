#include "game/comp_pack/comp_pack_ctrl.h"

CompPackCtrl::CompPackCtrl() : Singleton(this, "CompPackCtrl") {}
