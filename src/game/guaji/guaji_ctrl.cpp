#include "game/guaji/guaji_ctrl.h"

GuajiCtrl::GuajiCtrl() : Singleton(this, "GuajiCtrl") {}
