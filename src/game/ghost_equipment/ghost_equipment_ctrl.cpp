#include "game/ghost_equipment/ghost_equipment_ctrl.h"

#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"

GhostEquipmentCtrl::GhostEquipmentCtrl() : Singleton(this, "[GhostEquipmentCtrl]:Attempt to create singleton twice!") {}

void GhostEquipmentCtrl::OpenRecovery(int page_index) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GhostEquipRecoveryView, page_index);
}
