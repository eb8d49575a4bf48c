#include "game/hang_up/hang_up_ctrl.h"

HangUpCtrl::HangUpCtrl() : Singleton(this, "[HangUpCtrl]:Attempt to create singleton twice!") {}
