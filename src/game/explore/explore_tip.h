#pragma once
// ExploreTip: the treasure hunt's result tip. A modal window without a view name (its owner, the
// hunt's controller, opens it) that lays the drawn items in one row of TextCells, kCellWidth
// each: the row's visible width is kCellWidth × min(items, kVisibleCells), so up to three show
// and more scroll, and every flush scrolls the row back to its start. It closes on any click or
// its OK button; closing in any way runs its close action once, which its owner sets anew with
// every list (the items' fly into the hunt windows). The festival pages show their draws here.
//
// TextCell: one item of the row, an item cell on `ph_item` with the quality effect over it and
// the item's name in `txt_name` in the red of the item colours; no selection frame. The rune
// hunt's tip shows its items with the same class.
#include <functional>
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/explore/explore_data.h"
#include "runtime/ui/base_render.h"

class ListView;

class TextCell : public BaseRender {
 public:
  static constexpr int kQualityEffect = 44;
  BaseCell* cell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

class ExploreTip : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "item_tip_ui_cfg";
  static constexpr int kTipLayout = 12;
  static constexpr int kItemLayout = 13;
  static constexpr float kCellWidth = 150;
  static constexpr int kVisibleCells = 3;

  ExploreTip();
  ~ExploreTip() override;

  // Keeps the list and the close action (replacing earlier ones) and flushes.
  void SetData(std::vector<ExploreRewardItem> rewards, std::function<void()> close_action);
  void SetData(std::vector<ExploreRewardItem> rewards) { SetData(std::move(rewards), close_action_); }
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
  Rect list_area_;
};
