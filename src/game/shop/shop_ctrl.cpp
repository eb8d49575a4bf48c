#include "game/shop/shop_ctrl.h"

ShopCtrl::ShopCtrl()
    : Singleton(this, "[ShopCtrl] Attemp to create a singleton twice !"), data_(std::make_unique<ShopData>()) {}

ShopCtrl::~ShopCtrl() = default;
