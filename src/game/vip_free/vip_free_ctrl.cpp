#include "game/vip_free/vip_free_ctrl.h"

VipFreeCtrl::VipFreeCtrl()
    : Singleton(this, "[VipFreeCtrl] Attemp to create a singleton twice !"), vip_free_data(std::make_unique<VipFreeData>()) {}

VipFreeCtrl::~VipFreeCtrl() = default;
