#include "game/fuben/fuben_ctrl.h"

FubenCtrl::FubenCtrl() : Singleton(this, "[FubenCtrl]:Attempt to create singleton twice!") {}
