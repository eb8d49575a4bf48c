/*
 * Hands the instance to its singleton base with a duplicate message.
 */
#include "game/teleport/teleport_ctrl.h"

TeleportCtrl::TeleportCtrl() : Singleton(this, "[TeleportCtrl] Attemp to create a singleton twice !") {}
