#pragma once
// BreakShieldGiftView: the break-shield gift under ViewName::BreakShieldGift (layout
// god_rich_ui_cfg record 2 for every index; modal, closes on a click anywhere). A vertical tab
// strip has one tab per stage; the shown stage draws its two showcase models (stage 2 shows its
// right pair's body on a character display instead), its six awards, its pictures and the buy
// button, enabled only while the stage is for sale and it has a price. The buy asks the
// real-money road; the stage turns bought only with the server's next director-gift word. A
// release drops the models, the display, the grid and the strip; the next opening shows stage 1.
#include <memory>

#include "game/common/xui_base_view.h"

class BaseGrid;
class ModelAnimate;
class RoleDisplay;

class BreakShieldGiftView : public XuiBaseView {
 public:
  static constexpr int kLayoutIndex = 2;
  static constexpr int kDisplayZ = 100;
  // The stage whose right pair is a character's body.
  static constexpr int kBodyStage = 2;

  BreakShieldGiftView();
  ~BreakShieldGiftView() override;

  int GetCurStage() const { return cur_stage_; }
  void ShowStage(int stage);
  void OnClickBuy();

  Tabbar* GetTabbar() const { return tabbar_.get(); }
  BaseGrid* GetGrid() const { return grid_.get(); }
  ModelAnimate* GetRightModel() const { return right_model_.get(); }
  ModelAnimate* GetLeftModel() const { return left_model_.get(); }
  RoleDisplay* GetRoleDisplay() const { return role_display_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<ModelAnimate> right_model_, left_model_;
  std::unique_ptr<RoleDisplay> role_display_;
  int cur_stage_ = 1;
};
