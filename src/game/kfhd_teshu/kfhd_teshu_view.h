#pragma once
// KFHDSpecialView: the open-server limited offers under ViewName::KFHDSpecialView (modal, closes
// on a click anywhere). One class over two files: the frame, the tab bar, the header and its
// countdown here and in kfhd_teshu_view.cpp; the offer grid and its row render in
// kfhd_teshu_view_list.cpp.
//
// The tab bar decides when it is built whether the limit gifts (tab 1) and the limit-buy shop
// (tab 3) are offered; the discount treasure (tab 2) always is. A closed window is released at
// once, so every opening builds the bar again from the model's state of that moment.
//
// A one-second timer from the first load to the release rewrites the countdown of the tab shown.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class GridScroll;
class ScrollTabbar;

// One offer of the tab the grid was filled for: the offered item with its name, the former and
// the current price with their currency icons, the purchases left, the VIP level required, the
// discount flag and the buy button. The grid's record is a KFHDShopRecord on tabs 1 and 2 (its
// table row found by index) and the model's shop row on tab 3. The buy is never disabled: the
// server checks price, currency, VIP level and limit.
class KFHDGiftItemRender : public BaseRender {
 public:
  KFHDGiftItemRender();
  ~KFHDGiftItemRender() override;
  BaseCell* GetCell() const { return cell_.get(); }
  // The tab of the last draw (0 before any): the request the buy button sends.
  int GetDrawnTab() const { return drawn_tab_; }
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  int drawn_tab_ = 0;
};

class KFHDSpecialView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "kfhd_special_ui_cfg";
  static constexpr int kTabs = 3;

  KFHDSpecialView();
  ~KFHDSpecialView() override;

  // Hides, then releases at once (no wait for a reopening).
  void Close() override;

  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  GridScroll* GetGrid() const { return grid_.get(); }
  bool IsTimerRunning() const { return timer_.pending(); }
  // Whether the bar, as built, offers the tab.
  bool IsTabOffered(int tab) const;
  // One tick of the one-second timer: the shown tab's countdown.
  void UpdateTime();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void UpdateHeader(int tab);
  // ---- the offer grid (kfhd_teshu_view_list.cpp)
  void CreateGrid();
  void FillGrid(int tab);

  std::unique_ptr<ScrollTabbar> tabbar_;
  bool offers_limit_gift_ = false;
  bool offers_limit_shop_ = false;
  std::unique_ptr<GridScroll> grid_;
  int filled_tab_ = 0;  // the tab the grid was last filled for; 0 after a load
  ScopedQuest timer_;
};
