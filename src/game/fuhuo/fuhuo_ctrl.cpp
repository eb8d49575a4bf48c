#include "game/fuhuo/fuhuo_ctrl.h"

FuhuoCtrl::FuhuoCtrl() : Singleton(this, "FuhuoCtrl") {}
