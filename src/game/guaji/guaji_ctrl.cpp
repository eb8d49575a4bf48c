#include "game/guaji/guaji_ctrl.h"

GuajiCtrl::GuajiCtrl() : Singleton(this, "[GuajiCtrl] attempt to create singleton twice!") {}
