#pragma once
// FaBaoGiftView: the magic-key gift's popup under ViewName::FaBaoGift (layout charge_ui_cfg
// record 3 for every index; modal, closes on a click anywhere): the price of the pack on offer
// in "seven_gift_" digits at ph_number (0 once the sequence is used up), UI effect 62 at
// ph_fabao with the gift's weapon look standing beside it, and the buy button.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "platform/scene/node.h"

class NumberBar;

class FaBaoGiftView : public XuiBaseView {
 public:
  static constexpr int kLayoutIndex = 3;

  FaBaoGiftView();
  ~FaBaoGiftView() override;

  // With a pack on offer and less gold than its price the recharge store opens; the request
  // goes out in every case and the server decides.
  void OnClickTransmitHandler();
  // The price drawn ("" before the window has loaded).
  std::string GetShownPrice() const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawPrice();

  std::unique_ptr<NumberBar> price_;
  NodeRef effect_;
  NodeRef weapon_;
};
