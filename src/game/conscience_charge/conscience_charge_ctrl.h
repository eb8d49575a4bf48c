#pragma once
// ConscienceChargeCtrl: the first-charge red packet's controller: the model, the popup (view name
// ConscienceChargeView), the reminder and the state message. Nothing opens the popup and the gate
// refuses it, so only its state and reminder are kept up to date.
#include <memory>

#include "game/common/base_controller.h"
#include "game/conscience_charge/conscience_charge_data.h"

class ConscienceChargeView;

class ConscienceChargeCtrl : public BaseController, public Singleton<ConscienceChargeCtrl> {
 public:
  ConscienceChargeCtrl();
  ~ConscienceChargeCtrl() override;
  void OnSCConscienceCharge(const SCConscienceCharge& msg);
  ConscienceChargeView* GetView() const { return view_.get(); }

  std::unique_ptr<ConscienceChargeData> data;

 private:
  std::unique_ptr<ConscienceChargeView> view_;
};
