#include "game/role/role_ctrl.h"

RoleCtrl::RoleCtrl() : Singleton(this, "RoleCtrl") {}
