#include "game/mainui/mainui_ctrl.h"

MainuiCtrl::MainuiCtrl() : Singleton(this, "[MainuiCtrl]:Attempt to create singleton twice!") {}
