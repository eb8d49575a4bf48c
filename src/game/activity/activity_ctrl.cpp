#include "game/activity/activity_ctrl.h"

ActivityCtrl::ActivityCtrl() : Singleton(this, "[ActivityCtrl] attempt to create singleton twice!") {}
