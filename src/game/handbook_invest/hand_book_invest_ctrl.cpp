#include "game/handbook_invest/hand_book_invest_ctrl.h"

HandBookInvestCtrl::HandBookInvestCtrl() : Singleton(this, "[HandBookInvestCtrl] attempt to create singleton twice!") {}
