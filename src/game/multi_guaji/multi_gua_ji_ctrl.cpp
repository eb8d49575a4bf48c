#include "game/multi_guaji/multi_gua_ji_ctrl.h"

MultiGuaJiCtrl::MultiGuaJiCtrl() : Singleton(this, "[MultiGuaJiCtrl]:Attempt to create singleton twice!") {}
