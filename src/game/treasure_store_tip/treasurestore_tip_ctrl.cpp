/*
 * Hands the controller and its duplicate message to Singleton, nothing more.
 */
#include "game/treasure_store_tip/treasurestore_tip_ctrl.h"

TreasurestoreTipCtrl::TreasurestoreTipCtrl()
    : Singleton(this, "[TreasurestoreTipCtrl] Attemp to create a singleton twice !") {}
