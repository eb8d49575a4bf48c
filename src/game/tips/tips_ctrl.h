#pragma once
// The item tip and the rules window, through the widget kit's tip services that this
// controller owns (`TipsCtrl.Instance:OpenItem`, `DescTip.Instance:SetContent`).
#include "game/common/base_controller.h"
#include "runtime/ui/ui_services.h"

class TipsCtrl : public BaseController, public Singleton<TipsCtrl> {
 public:
  TipsCtrl();
  void OpenItem(const ViewValue& item, int from = 0, const ViewValue& param = ViewValue()) {
    item_tip_.OpenItem(item, from, param);
  }

 private:
  ItemTipService item_tip_;
  DescTipService desc_tip_;
};
