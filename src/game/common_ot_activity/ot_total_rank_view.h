#pragma once
// OTTotalRank: the full list of a recharge (kind 37) or consumption (kind 38) ranking — one row
// per reward place with its threshold, its awards and the player who holds it — with the
// player's own total and place above. The own lines are drawn from the page's own record. In
// view 32 the page asks for its ranking each time its tab is shown.
// RechargeRankInfoListRender: one place — its image (1 to 3) or number, the holder's name as
// plain text or the no-holder text, the threshold line by kind, the awards.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

class OTTotalRank : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 3;
  static constexpr int kListZ = 150;
  static constexpr float kFontSize = 16;
  // The row layout of ot_activity_ui_cfg.
  static constexpr int kRowLayout = 59;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class RechargeRankInfoListRender : public BaseRender {
 public:
  static constexpr float kAwardSpacing = 0;
  static constexpr int kAwardZ = 100;
  ~RechargeRankInfoListRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};
