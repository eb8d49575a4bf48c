#include "game/fuhuo/fuhuo_ctrl.h"

FuhuoCtrl::FuhuoCtrl() : Singleton(this, "[FuhuoCtrl] Attemp to create a singleton twice !") {}
