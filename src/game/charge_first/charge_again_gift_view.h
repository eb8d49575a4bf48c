#pragma once
// ChargeAgainGiftView: the charge-again popup under ViewName::ChargeAgainGift (layout
// charge_gift_again_ui_cfg record 1): its one button leads to the recharge store. It shows
// nothing of the model; the controller closes it when the charge-again offer ends.
#include "game/common/xui_base_view.h"

class ChargeAgainGiftView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "charge_gift_again_ui_cfg";
  ChargeAgainGiftView();
  ~ChargeAgainGiftView() override;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
};
