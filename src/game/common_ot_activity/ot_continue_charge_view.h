#pragma once
// ContinueChargeView: the continuous recharge of one sub-activity — three amount tabs
// (10000, 50000, 100000), and per tab one row per activity day: the amount, the day, the
// awards and a claim button lit while the server says the row is claimable. A tab carries a red
// dot while a row of its amount is claimable; a claimable row of an amount no tab has lights
// tab 1. The selected tab stays while the host window lives; each new record redraws its rows.
// ComContinueChargeRender: one such row.
#include <array>
#include <cstdint>
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"

class ContinueChargeView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr std::array<int64_t, 3> kAmounts{10000, 50000, 100000};
  static constexpr float kTabSpacing = 5;
  static constexpr float kRowSpacing = 3;
  static constexpr int kListZ = 100;
  static constexpr float kFontSize = 15;
  static constexpr Vec2 kRemindPos{101, 25};
  // The row layout of ot_activity_ui_cfg.
  static constexpr int kRowLayout = 56;
  ListView* GetList() const { return list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  int SelectedTab() const { return selected_; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void ShowRows();
  void FlushTabRemind();
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> list_;
  int selected_ = 1;
};

class ComContinueChargeRender : public BaseRender {
 public:
  static constexpr float kAwardSpacing = 0;
  static constexpr int kAwardZ = 101;
  ~ComContinueChargeRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickClaim();
  std::unique_ptr<ListView> awards_;
};
