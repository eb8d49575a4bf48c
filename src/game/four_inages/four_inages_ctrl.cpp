#include "game/four_inages/four_inages_ctrl.h"

FourInagesCtrl::FourInagesCtrl() : Singleton(this, "[FourInagesCtrl]:Attempt to create singleton twice!") {}
