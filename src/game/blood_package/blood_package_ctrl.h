#pragma once
// BloodPackageCtrl: the blood pack's controller: the model, the popup, the state message and the
// buy request.
#include <memory>

#include "game/common/base_controller.h"
#include "game/blood_package/blood_package_data.h"

struct SCBloodPackageActState;
class BloodPackageView;

class BloodPackageCtrl : public BaseController, public Singleton<BloodPackageCtrl> {
 public:
  BloodPackageCtrl();
  ~BloodPackageCtrl() override;
  // The state, the bought flag (which closes the pack), the used flag; then the popup's button
  // and the HUD's icons.
  void OnBloodPackageState(const SCBloodPackageActState& msg);
  void CSReqBuyBloodPackage();
  BloodPackageView* GetView() const { return view_.get(); }

  std::unique_ptr<BloodPackageData> data;

 private:
  std::unique_ptr<BloodPackageView> view_;
};
