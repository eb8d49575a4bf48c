#pragma once
// BossPreviewView: the boss card manual's card picker, made by BossIllustratedCtrl and opened
// through its OpenBossPreviewView. The manual's groups on the left and the chosen group's cards
// on the right; choosing an activated card opens the manual's devour tab for it and closes the
// picker, a locked card does nothing. Closes on any click.
#include <memory>

#include "game/common/xui_base_view.h"

class BaseRender;
class GridScroll;
class ListView;

class BossPreviewView : public XuiBaseView {
 public:
  static constexpr float kGroupRowHeight = 100;
  static constexpr float kCardRowHeight = 160;
  static constexpr int kCardColumns = 2;

  BossPreviewView();
  ~BossPreviewView() override;

  void SelectGroup(BaseRender* row);
  void SelectCard(BaseRender* render);

  ListView* group_list() const { return group_list_.get(); }
  GridScroll* card_grid() const { return card_grid_.get(); }
  int cur_group() const { return cur_group_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> group_list_;
  std::unique_ptr<GridScroll> card_grid_;
  int cur_group_ = 0;
};
