#include "game/help/help_ctrl.h"

HelpCtrl::HelpCtrl() : Singleton(this, "HelpCtrl") {}
