#pragma once
// HeavenTreasureView: the heaven-treasure draw window. The nine prize cells, the three draw
// buttons with their "held/needed" labels, the six reward rows by total draws, the draw count,
// the store button (glowing while the storage holds a drawn item) and the time left. A draw
// short of draw items opens the quick buy instead and sends nothing.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class QuickBuyListView;

// A reward row of the window: its first award, "draw N times", and the claim button (hidden once
// claimed, lit while reached).
class TreasureRewardRender : public BaseRender {
 public:
  TreasureRewardRender();
  ~TreasureRewardRender() override;
  bool CanGetReward() const { return canGetReward; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickGet();
  std::unique_ptr<BaseCell> cell_;
  bool canGetReward = false;
};

class HeavenTreasureView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "heaven_treasure_ui_cfg";
  static constexpr int kMainLayout = 1, kRewardLayout = 2;
  static constexpr int kShowCells = 9, kDrawButtons = 3, kRewardCells = 6;
  static constexpr int kStoreEffect = 35;

  HeavenTreasureView();
  ~HeavenTreasureView() override;

  // The particle flight's points for draw button `index` (1 to 3) on a w x h screen.
  std::pair<Vec2, Vec2> EffectPoints(int index, float w, float h) const;
  // Draw button `index`: the quick buy when short, else the draw.
  void OnClickDraw(int index);
  int64_t GetRemainTime() const { return remain_time_; }
  const QuickBuyListView* GetQuickBuy() const { return quick_buy_.get(); }
  BaseGrid* GetRewardGrid() const { return reward_grid_.get(); }
  size_t GetShowCellCount() const { return show_cells_.size(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void CreateShowCells();
  void CreateDrawButtons();
  void CreateRewardGrid();
  void FlushDrawButtons();
  void Redraw();
  void OnTimer();
  // The remaining-time line, written at once when the window loads and then each second.
  void ShowRemainTime();
  void CancelTimer();

  std::vector<std::unique_ptr<BaseCell>> show_cells_;
  std::vector<Node*> draw_buttons_;
  std::unique_ptr<BaseGrid> reward_grid_;
  std::unique_ptr<QuickBuyListView> quick_buy_;
  QuestHandle timer_ = 0;
  int64_t remain_time_ = 0;
};
