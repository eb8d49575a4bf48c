/*
 * Holds only the constructor, which passes Singleton itself and a name.
 */
#include "game/kfhd_special/kfhd_special_ctrl.h"

KFHDSpecialCtrl::KFHDSpecialCtrl() : Singleton(this, "KFHDSpecialCtrl") {}
