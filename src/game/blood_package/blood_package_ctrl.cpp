#include "game/blood_package/blood_package_ctrl.h"

BloodPackageCtrl::BloodPackageCtrl() : Singleton(this, "[BloodPackageCtrl] Attemp to create a singleton twice !") {}
