#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"

KFHDSpecialCtrl::KFHDSpecialCtrl() : Singleton(this, "[KFHDSpecialCtrl]:Attempt to create singleton twice!") {}
