#include "game/lilian/lilian_ctrl.h"

LilianCtrl::LilianCtrl() : Singleton(this, "[LilianCtrl]:Attempt to create singleton twice!") {}
