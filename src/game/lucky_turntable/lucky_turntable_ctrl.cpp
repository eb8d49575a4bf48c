#include "game/lucky_turntable/lucky_turntable_ctrl.h"

LuckyTurntableCtrl::LuckyTurntableCtrl() : Singleton(this, "[LuckyTurntableCtrl]:Attempt to create singleton twice!") {}
