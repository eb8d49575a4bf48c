#include "game/he_ji/he_ji_ctrl.h"

HeJiCtrl::HeJiCtrl() : Singleton(this, "[HeJiCtrl] Attemp to create a singleton twice !") {}
