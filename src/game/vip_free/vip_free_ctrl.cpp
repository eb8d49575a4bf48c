#include "game/vip_free/vip_free_ctrl.h"

#include "runtime/view/view_manager.h"

VipFreeCtrl::VipFreeCtrl()
    : Singleton(this, "[VipFreeCtrl] Attemp to create a singleton twice !"), vip_free_data(std::make_unique<VipFreeData>()) {}

VipFreeCtrl::~VipFreeCtrl() = default;

void VipFreeCtrl::CloseView() {
  if (ViewManager::Instance) ViewManager::Instance->Close("VipFree");
}
