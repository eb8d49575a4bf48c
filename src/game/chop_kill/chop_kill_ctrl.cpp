#include "game/chop_kill/chop_kill_ctrl.h"

ChopKillCtrl::ChopKillCtrl() : Singleton(this, "[ChopKillCtrl]:Attempt to create singleton twice!") {}
