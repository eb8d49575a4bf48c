#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/blood_package/blood_package_data.h"

struct SCBloodPackageActState;

class BloodPackageCtrl : public BaseController, public Singleton<BloodPackageCtrl> {
 public:
  BloodPackageCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnBloodPackageActState(const SCBloodPackageActState& msg);
  std::unique_ptr<BloodPackageData> data = std::make_unique<BloodPackageData>();
};
