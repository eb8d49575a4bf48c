#include "game/login_cross/login_cross_ctrl.h"

LoginCrossCtrl::LoginCrossCtrl() : Singleton(this, "LoginCrossCtrl") {}
