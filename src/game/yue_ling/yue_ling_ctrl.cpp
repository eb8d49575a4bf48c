#include "game/yue_ling/yue_ling_ctrl.h"

YueLingCtrl::YueLingCtrl() : Singleton(this, "[YueLingCtrl] Attemp to create a singleton twice !") {}
