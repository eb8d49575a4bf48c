#pragma once
// LoginAwardsView: the day's login award of one sub-activity, claimed once a day.
// LoginChargeAwardsView: the day's award for logging in and recharging; until something is
// recharged today a go button leads to the recharge store beside the claim button, and on the
// open-server celebration's login-and-recharge tab a band counts down to the end of the server
// day.
//
// Both split the day's awards over two centred rows: awards 1 and 3 above, award 2 and every
// award from the fourth below. The login page on view 33 puts every award below, and on view 34
// in a third list over the whole award area instead of the two rows. The claim button has no
// disabled look: a claim the server refuses leaves the page as it was.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

// The act type of a key of view 29's server table; none without the table or the key.
std::optional<int32_t> OtView29ActType(const char* key);

class LoginAwardsView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 8;
  static constexpr float kRowMargin = 2;
  static constexpr float kWideSpacing = 5;
  static constexpr int kListZ = 9999;

  // The awards of each list for a host view: {upper, lower, whole area}.
  struct Split {
    AwardList upper, lower, wide;
  };
  static Split SplitAwards(const AwardList& awards, const std::string& view_name, bool wide_list);

  ListView* GetUpperList() const { return upper_.get(); }
  ListView* GetLowerList() const { return lower_.get(); }
  ListView* GetWideList() const { return wide_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;
  // Whether the page has the third list (the login page only).
  virtual bool HasWideList() const { return true; }
  void OnClickClaim();

 private:
  std::unique_ptr<ListView> upper_, lower_, wide_;
};

class LoginChargeAwardsView : public LoginAwardsView {
 public:
  using LoginAwardsView::LoginAwardsView;
  static constexpr float kBandFontSize = 16;
  // The countdown band: on view 29's login-and-recharge tab only.
  bool ShowsBand() const;
  void Update() override;

 protected:
  void InitView() override;
  void OnFlush() override;
  bool HasWideList() const override { return false; }
};
