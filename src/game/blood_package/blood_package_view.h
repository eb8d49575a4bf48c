#pragma once
// BloodPackageView: the blood pack's popup under ViewName::BloodPackageView (layout
// blood_package_ui_cfg record 1; modal, closes on a click anywhere): the price in lbl_cost and
// again in "blood_package_" digits beside ph_need_consume, the bobbing pack image and the buy
// button, enabled while the pack can be bought. The price row is read at every load and flush,
// so a table that loads after start still shows its price.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"

class NumberBar;

class BloodPackageView : public XuiBaseView {
 public:
  static constexpr int kLayoutIndex = 1;

  BloodPackageView();
  ~BloodPackageView() override;

  // With less gold than the price a notice and nothing sent; else the buy request.
  void OnClickRechargeBtn();
  std::string GetShownDigits() const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawPack();

  std::unique_ptr<NumberBar> digits_;
};
