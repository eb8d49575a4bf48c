#pragma once
// TotalRechargeView: the cumulative (or daily) recharge targets of one sub-activity, one row
// per target, claimable rows first as the record sorts them, with the amount recharged so far
// above the list. ActTotalRechargeItem: one target — its caption and amount by the row's page
// kind, its awards (with the player's bag count under each), and one button: "claim" on a
// reached target, "go recharge" (the recharge store) below it, the claimed mark once taken.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

class TotalRechargeView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 3;
  static constexpr int kListZ = 150;
  static constexpr float kFontSize = 16;
  // The row layout of ot_activity_ui_cfg.
  static constexpr int kRowLayout = 52;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class ActTotalRechargeItem : public BaseRender {
 public:
  static constexpr float kAwardSpacing = -5;
  static constexpr int kAwardZ = 100;
  ~ActTotalRechargeItem() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickButton();
  std::unique_ptr<ListView> awards_;
};
