#pragma once
// CrossKingBattleCreatorResultView: the creator battle's result (view name CreatorResultView),
// opened and flushed by the arena controller when the result message arrives. It tells whether
// the player's camp won (the two camps of the arena model are equal: 0 and 0 count as a win) and
// shows that outcome's rewards in a centred row of item cells. It swallows every touch and
// closes only by its confirm button; it sends nothing. Each flush redraws it from the model, so
// a second result while it is open shows the new outcome.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class CrossKingBattleCreatorResultView : public XuiBaseView {
 public:
  static constexpr float kRewardInterval = 5;
  static constexpr float kCellSize = 80;

  CrossKingBattleCreatorResultView();
  ~CrossKingBattleCreatorResultView() override;

  ListView* GetRewardList() const { return reward_list_.get(); }
  // Whether the last drawing showed the win's look.
  bool ShowsWin() const { return shows_win_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> reward_list_;
  bool shows_win_ = false;
};
