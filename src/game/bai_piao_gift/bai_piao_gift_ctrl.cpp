#include "game/bai_piao_gift/bai_piao_gift_ctrl.h"

BaiPiaoGiftCtrl::BaiPiaoGiftCtrl() : Singleton(this, "[BaiPiaoGiftCtrl] attempt to create singleton twice!") {}
