#include "game/handbook/hand_book_ctrl.h"

HandBookCtrl::HandBookCtrl() : Singleton(this, "[HandBookCtrl]:Attempt to create singleton twice!") {}
