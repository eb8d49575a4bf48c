#pragma once
// ChangeNameGiftView: the change-name gift under ViewName::ChangeNameGift (layout
// gaiming_gift_ui_cfg record 1 for every index; modal, closes on a click anywhere). A cell per
// award that has its "ph_item" + i place, the gift's picture at ph_eff and either the buy button
// or the bought image. The buy asks the real-money road; the gift turns bought only with the
// server's next SCChangeNameGiftInfo. Closing clears the login dot.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;
class ImageView;

class ChangeNameGiftView : public XuiBaseView {
 public:
  static constexpr int kLayoutIndex = 1;

  ChangeNameGiftView();
  ~ChangeNameGiftView() override;

  void OnClickBuy();
  // The award cells made on load, in award order.
  const std::vector<std::unique_ptr<BaseCell>>& GetCells() const { return cells_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void DrawBuyState();

  std::vector<std::unique_ptr<BaseCell>> cells_;
  ImageView* picture_ = nullptr;
};
