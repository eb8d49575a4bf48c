#include "game/zhuang_sheng/zhuang_sheng_ctrl.h"

ZhuangShengCtrl::ZhuangShengCtrl() : Singleton(this, "ZhuangShengCtrl") {}
