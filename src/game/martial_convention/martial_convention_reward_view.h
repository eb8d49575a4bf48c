#pragma once
// MartialConventionRewardView: the tournament's round rewards (view name
// MartialConventionRewardView), opened from the bracket tab's rank button. One row per award list
// from the champion's down to the first-round losers', and the player's own rank line with the
// settlement note. Made once by the tournament controller.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"

class ListView;

class MartialConventionRewardView : public XuiBaseView {
 public:
  static constexpr float kRowSpace = 2;

  MartialConventionRewardView();
  ~MartialConventionRewardView() override;

  // MyConsumeRanking with the player's rank name (MyRanking without a rank), then RewardTips.
  static std::string RankText();
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void SetRankText();
  std::unique_ptr<ListView> list_;
};
