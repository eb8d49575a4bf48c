#include "game/common_new_activity/common_new_activity_ctrl.h"

CommonNewActivityCtrl::CommonNewActivityCtrl()
    : Singleton(this, "[CommonNewActivityCtrl]:Attempt to create singleton twice!") {}
