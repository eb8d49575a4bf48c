#pragma once
// Recharge3DayView: one column per activity day, each with two recharge targets of that day;
// today's recharge and the activity's remaining time above. Only today's column can claim, and
// only a target that today's recharge reached; a column whose targets are both claimed shows
// both claimed labels and no button. The recharge image leads to the VIP window and closes the
// host window. LXRechargeItem: one day's column.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

struct OtDayList;
struct OtDayRow;

class Recharge3DayView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kColumnSpacing = 2;
  static constexpr int kListZ = 99;
  static constexpr float kFontSize = 16;
  // The column layout of ot_activity_ui_cfg.
  static constexpr int kColumnLayout = 58;
  ListView* GetList() const { return list_.get(); }
  void Update() override;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class LXRechargeItem : public BaseRender {
 public:
  // Three cells side by side fit a column.
  static constexpr float kAwardSpacing = 2;
  static constexpr int kAwardZ = 99;
  static constexpr int kLabelZ = 999;
  ~LXRechargeItem() override;
  ListView* GetAwardList(int target) const { return (target == 1 ? awards1_ : awards2_).get(); }
  // The target the button claims (1 or 2), 0 for none.
  int ClaimTarget() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  const OtDayRow* Target(int n) const;
  void OnClickClaim();
  std::unique_ptr<ListView> awards1_;
  std::unique_ptr<ListView> awards2_;
};
