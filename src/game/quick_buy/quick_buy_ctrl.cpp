/*
 * Defines the constructor, with its duplicate-creation message for the Singleton base, and the
 * defaulted destructor.
 */
#include "game/quick_buy/quick_buy_ctrl.h"

QuickBuyCtrl::QuickBuyCtrl() : Singleton(this, "[QuickBuyCtrl]:Attempt to create singleton twice!") {}

QuickBuyCtrl::~QuickBuyCtrl() = default;
