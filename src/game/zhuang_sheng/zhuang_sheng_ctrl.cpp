/*
 * The constructor only claims the singleton; no message handler is registered.
 */
#include "game/zhuang_sheng/zhuang_sheng_ctrl.h"

ZhuangShengCtrl::ZhuangShengCtrl() : Singleton(this, "[ZhuangShengCtrl] Attemp to create a singleton twice !") {}
