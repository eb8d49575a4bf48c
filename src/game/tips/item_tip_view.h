#pragma once
// ItemTipView: the item tip (view name "ItemTip"): the item's cell, its name in its quality
// colour, and one button per action its origin offers (ItemTipService::SetFromButtons). A button
// closes the tip and runs its action with the record and the opener's parameter. TipsCtrl
// installs it as the tip service's window.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_value.h"

class BaseCell;
class Button;

class ItemTipView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "tips_ui_cfg";
  static constexpr int kRecord = 6;
  ItemTipView();
  ~ItemTipView() override;

  // The record shown and the origin whose buttons it offers, from the next draw on.
  void SetData(ViewValue item, int from, ViewValue param);
  const ViewValue& item() const { return item_; }
  int from() const { return from_; }
  BaseCell* cell() const { return cell_.get(); }
  // The origin's buttons as drawn, in the origin's order.
  const std::vector<Button*>& buttons() const { return buttons_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;
  // What its origin closes with the tip goes too.
  void CloseCallBack() override;

 private:
  void FlushButtons();
  // The origin's buttons that this tip's parameter is offered.
  std::vector<ItemTipService::TipButton> OfferedButtons() const;
  void OnClickButton(size_t k);

  ViewValue item_, param_;
  int from_ = 0;
  std::unique_ptr<BaseCell> cell_;
  std::vector<Button*> buttons_;
};
