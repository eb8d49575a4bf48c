#pragma once
// BabyHomeShopView: the baby-home field's shop of animals and fodders, a scrolling grid of three
// columns (BabyShopItemRender). A row needing a higher pasture level shows a lock, but its button
// still sends the purchase: the server decides. Every opening and flush refills the grid and
// scrolls it to the top; a tap outside closes it.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class GridScroll;

class BabyShopItemRender : public BaseRender {
 public:
  Node* GetWidget(const char* name) const;
  BaseCell* GetCell() const { return cell_.get(); }
  void OnClickOpt();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef lock_, name_, price_, button_;
};

class BabyHomeShopView : public XuiBaseView {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kRowHeight = 120;

  BabyHomeShopView();
  ~BabyHomeShopView() override;

  GridScroll* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Fill();

  std::unique_ptr<GridScroll> grid_;
};
