#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"

HeavenGoodGiftCtrl::HeavenGoodGiftCtrl() : Singleton(this, "[HeavenGoodGiftCtrl]:Attempt to create singleton twice!") {}
