#include "game/consign/consign_ctrl.h"

ConsignCtrl::ConsignCtrl() : Singleton(this, "[ConsignCtrl]:Attempt to create singleton twice!") {}
