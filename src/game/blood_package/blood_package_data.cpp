#include "game/blood_package/blood_package_data.h"

#include "runtime/view/view_manager.h"

void BloodPackageData::SetActState(int nState) {
  is_open = nState != 0;
  if (!is_open && ViewManager::Instance) ViewManager::Instance->Close(ViewName::BloodPackageView);
}

void BloodPackageData::SetBuyFlag(int flag) {
  if (flag != 0) is_open = false;
}
