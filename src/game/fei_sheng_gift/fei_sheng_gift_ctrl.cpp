#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"

FeiShengGiftCtrl::FeiShengGiftCtrl() : Singleton(this, "[FeiShengGiftCtrl]:Attempt to create singleton twice!") {}
