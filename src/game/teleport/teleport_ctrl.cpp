#include "game/teleport/teleport_ctrl.h"

TeleportCtrl::TeleportCtrl() : Singleton(this, "TeleportCtrl") {}
