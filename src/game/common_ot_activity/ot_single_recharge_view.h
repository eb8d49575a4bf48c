#pragma once
// OtSingleRechargeView: the single-recharge tiers of one sub-activity (one recharge of at least
// the tier's amount earns the tier), side by side in server order with the states the server
// gives (3 claimable, 2 claimed, anything else not earned). OtSingleRechargeItem: one tier — its
// amount in digit images, its award grid, and a button that claims an earned tier and otherwise
// leads to the recharge store.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

class OtSingleRechargeView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 2;
  static constexpr int kListZ = 99;
  static constexpr int kRowLayout = 54;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class OtSingleRechargeItem : public BaseRender {
 public:
  static constexpr int kStateClaimed = 2;
  static constexpr int kStateClaimable = 3;
  static constexpr float kDigitSpacing = -2;
  static constexpr int kNumberZ = 300;
  static constexpr int kGridColumns = 3;
  static constexpr float kGridRowHeight = 70;
  static constexpr int kGridZ = 1000;
  ~OtSingleRechargeItem() override;
  GridScroll* GetGrid() const { return grid_.get(); }
  NumberBar* GetNumber() const { return number_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickButton();
  std::unique_ptr<NumberBar> number_;
  std::unique_ptr<GridScroll> grid_;
};
