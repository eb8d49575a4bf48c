#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/blood_package/blood_package_data.h"

class BloodPackageCtrl : public BaseController, public Singleton<BloodPackageCtrl> {
 public:
  BloodPackageCtrl();
  std::unique_ptr<BloodPackageData> data = std::make_unique<BloodPackageData>();
};
