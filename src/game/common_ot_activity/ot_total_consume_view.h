#pragma once
// TotalConsumeView: the consumption targets of one sub-activity (and, for the page kind
// TotalRechargeView2, recharge targets in the recharge wording), with the amount reached so far
// and, on the open-server celebration's daily-recharge tab, a band counting down to the end of
// the server day. OtTotalConsumeListRender: one target — its awards for the player's
// profession, its amount, and a claim button that is live only once the amount is reached;
// below target there is no way to the recharge store.
#include <cstdint>
#include <memory>
#include <optional>

#include "config/server/server_rows.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "runtime/ui/list_view.h"

class TotalConsumeView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 3;
  static constexpr int kListZ = 150;
  static constexpr float kFontSize = 16;
  static constexpr int kRowLayout = 53;
  ListView* GetList() const { return list_.get(); }
  int64_t GetNowValue() const { return now_value_; }
  // The countdown band, on view 29's daily-recharge tab only.
  bool ShowsBand() const;
  void Update() override;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  int64_t now_value_ = 0;
};

// What a consumption row draws: its target row and the page's current value.
struct OtConsumeRow {
  OtTargetRow row;
  int64_t nowValue = 0;
};

class OtTotalConsumeListRender : public BaseRender {
 public:
  static constexpr float kAwardSpacing = -5;
  static constexpr int kAwardZ = 100;
  ~OtTotalConsumeListRender() override;
  // The awards a player of profession `job` is shown, in order: those without a job and those
  // of that job.
  static AwardList FilterJob(const AwardList& awards, int32_t job);
  // The role's profession, 0 without a role.
  static int32_t RoleJob();
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickButton();
  std::unique_ptr<ListView> awards_;
};
