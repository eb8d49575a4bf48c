#include "game/cross_expedition/cross_expedition_ctrl.h"

CrossExpeditionCtrl::CrossExpeditionCtrl()
    : Singleton(this, "[CrossExpeditionCtrl]:Attempt to create singleton twice!") {}
