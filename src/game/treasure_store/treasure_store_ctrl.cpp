/*
 * Makes the store's model along with the controller, so data() has one from the start.
 */
#include "game/treasure_store/treasure_store_ctrl.h"

TreasureStoreCtrl::TreasureStoreCtrl()
    : Singleton(this, "[TreasureStoreCtrl] Attemp to create a singleton twice !"),
      data_(std::make_unique<TreasureStoreData>()) {}
