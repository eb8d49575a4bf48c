#include "game/charge_everyday/charge_every_day_ctrl.h"

ChargeEveryDayCtrl::ChargeEveryDayCtrl() : Singleton(this, "[ChargeEveryDayCtrl]:Attempt to create singleton twice!") {}
