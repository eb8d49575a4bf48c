#pragma once
// OtDailyChargeRender: today's recharge target of one sub-activity — its awards, the target and
// the stated worth as digit images, and one claim button whose look follows the server's state
// (claimable: lit "claim the reward"; claimed: "claimed", disabled). Below the target the button
// leads to the recharge store. On view 34 the page shows only what fits the state: the go button
// before the target is met, the claim button once met, the claimed label after the claim.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

class OtDailyChargeRender : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kAwardSpacing = 5;
  static constexpr int kAwardZ = 100;
  static constexpr float kDigitSpacing = -2;
  static constexpr int kNumberZ = 300;
  static constexpr int kClaimEffect = 54;
  // Numbers up to this are not shown as digits.
  static constexpr int64_t kShownAbove = 10;
  ListView* GetAwardList() const { return awards_.get(); }
  NumberBar* GetTargetNumber() const { return target_.get(); }
  NumberBar* GetWorthNumber() const { return worth_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<NumberBar> Digits(const char* ph);
  void OnClickClaim();
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<NumberBar> target_;
  std::unique_ptr<NumberBar> worth_;
};
