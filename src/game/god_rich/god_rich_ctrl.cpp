#include "game/god_rich/god_rich_ctrl.h"

GodRichCtrl::GodRichCtrl() : Singleton(this, "[GodRichCtrl]:Attempt to create singleton twice!") {}
