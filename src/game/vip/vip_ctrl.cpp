/*
 * Builds the VIP controller and its model; the prompt has an in-class initializer.
 */
#include "game/vip/vip_ctrl.h"

VipCtrl::VipCtrl() : Singleton(this, "[VipCtrl] Attemp to create a singleton twice !"), vip_data(std::make_unique<VipData>()) {}

VipCtrl::~VipCtrl() = default;
