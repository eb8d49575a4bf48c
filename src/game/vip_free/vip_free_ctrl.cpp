/*
 * Creates the free VIP model and window with the controller, and closes the window by name through
 * the view manager.
 */
#include "game/vip_free/vip_free_ctrl.h"

#include "game/common/view_def.h"
#include "game/vip_free/vip_free_view.h"
#include "runtime/view/view_manager.h"

VipFreeCtrl::VipFreeCtrl()
    : Singleton(this, "[VipFreeCtrl] Attemp to create a singleton twice !"),
      vip_free_data(std::make_unique<VipFreeData>()),
      view(std::make_unique<VipFreeView>()) {}

// Defined here because the header only forward-declares VipFreeView, and unique_ptr needs the
// complete type to delete it.
VipFreeCtrl::~VipFreeCtrl() = default;

void VipFreeCtrl::CloseView() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::VipFree);
}
