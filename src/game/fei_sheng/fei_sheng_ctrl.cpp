/*
 * Makes the controller the feature's singleton; its constructor registers no handlers.
 */
#include "game/fei_sheng/fei_sheng_ctrl.h"

FeiShengCtrl::FeiShengCtrl() : Singleton(this, "[FeiShengCtrl] Attemp to create a singleton twice !") {}
