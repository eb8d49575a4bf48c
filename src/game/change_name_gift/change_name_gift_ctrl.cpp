#include "game/change_name_gift/change_name_gift_ctrl.h"

ChangeNameGiftCtrl::ChangeNameGiftCtrl() : Singleton(this, "[ChangeNameGiftCtrl] attempt to create singleton twice!") {}
