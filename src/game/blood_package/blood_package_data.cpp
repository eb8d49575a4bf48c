/*
 * Turns the server's state, flag and use numbers into the pack's booleans, where a bought pack
 * overrides an open state.
 */
#include "game/blood_package/blood_package_data.h"

#include "runtime/view/view_manager.h"

void BloodPackageData::SetActState(int nState) {
  bIsOpen = nState != 0;
  // Only closing touches the window; opening it is left to others.
  if (!bIsOpen && ViewManager::Instance) ViewManager::Instance->Close(ViewName::BloodPackageView);
}

void BloodPackageData::SetFlagState(int flag) {
  nCanBuy = flag == 0;
  if (!nCanBuy) SetActState(0);
}

void BloodPackageData::SetUseState(int use) { bIsUse = use != 0; }

const XueRenGiftRow* BloodPackageData::GetBloodConfigData() const {
  const EquipStoveCfgTable* t = EquipStoveCfg.get();
  return t && t->XueRenGiftCfg ? &*t->XueRenGiftCfg : nullptr;
}
