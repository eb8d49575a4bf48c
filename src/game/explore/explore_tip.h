#pragma once
// ExploreTip: the treasure hunt's reward tip. A modal window (no view name: its owner, the hunt's
// controller, opens it) that shows the rewards of a draw as a horizontal list of item cells with
// their names, kCellWidth wide each and at most kVisibleCells at once, and closes on any click
// or on its OK button. Whenever it closes it runs its close action, which its owner sets anew
// with every set of rewards (the items' fly into the hunt windows). An item id without config
// shows an empty cell named "error".
#include <functional>
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/explore/explore_data.h"

class ListView;

class ExploreTip : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "explore_ui_cfg";
  static constexpr int kTipLayout = 1;
  static constexpr int kItemLayout = 2;
  static constexpr float kCellWidth = 150;
  static constexpr int kVisibleCells = 3;

  ExploreTip();
  ~ExploreTip() override;

  void SetData(std::vector<ExploreRewardItem> rewards);
  const std::vector<ExploreRewardItem>& GetData() const { return rewards_; }
  // Replaces the action run when the tip closes.
  void SetCloseAction(std::function<void()> action) { close_action_ = std::move(action); }
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::vector<ExploreRewardItem> rewards_;
  std::function<void()> close_action_;
  std::unique_ptr<ListView> list_;
};
