#include "game/zhan_ling/zhan_ling_ctrl.h"

ZhanLingCtrl::ZhanLingCtrl() : Singleton(this, "[ZhanLingCtrl] Attemp to create a singleton twice !") {}
