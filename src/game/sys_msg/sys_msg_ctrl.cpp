#include "game/sys_msg/sys_msg_ctrl.h"

SysMsgCtrl::SysMsgCtrl() : Singleton(this, "[SysMsgCtrl] Attemp to create a singleton twice !") {}
