#pragma once
// MultiStageCharge: the stages of a multi-day recharge — recharge an amount on a number of
// days — one row per stage, claimable stages first, with today's recharge above the list.
// Amounts come in hundredths of the shown unit and are shown divided by 100, rounded down.
// OtMultiAwardInfoRender: one stage — its amount as digits, its day count, its awards, and by
// its flag the claimed image, the lit claim button, or (below target) the days still needed;
// the first row offers the way to the recharge store while nothing was recharged today.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

class MultiStageCharge : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = -2;  // rows overlap by 2
  static constexpr int kListZ = 150;
  // The row layout of ot_activity_ui_cfg.
  static constexpr int kRowLayout = 57;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

// The award cell of a stage: its quality effect, no selection frame.
class OtMultiChargeGridCell : public BaseCell {
 public:
  OtMultiChargeGridCell() { SetShowQualityEffect(true); }

 protected:
  void CreateSelectEffect() override {}
};

class OtMultiAwardInfoRender : public BaseRender {
 public:
  static constexpr float kAwardSpacing = 0;
  static constexpr int kAwardZ = 100;
  static constexpr float kDigitSpacing = -2;
  static constexpr float kFontSize = 16;
  ~OtMultiAwardInfoRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  NumberBar* GetAmount() const { return amount_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickClaim();
  void OnClickGo();
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<NumberBar> amount_;
};
