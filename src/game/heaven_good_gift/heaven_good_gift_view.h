#pragma once
// HeavenGoodGiftView: the heaven gift under ViewName::HeavenGoodGift (layout
// heaven_good_gift_ui_cfg record 1 for its one tab; modal, closes on a click anywhere). The page:
// the offer's awards in a 3 x 2 grid (only filled cells show), its price in yuan twice (on the buy
// image and beside the awards), the family's two display items bobbing, its title picture, the
// right-hand text for families 1 and 2, and the countdown, redrawn every second. "refresh_gift"
// redraws the page; "all" does nothing. The buy asks the real-money road for the offer's price;
// once the offer has expired it floats the past-time notice instead. An offer without a table row
// draws an empty page and buys nothing.
#include <array>
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class BaseGrid;
class NumberBar;

class HeavenGoodGiftView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "heaven_good_gift_ui_cfg";
  static constexpr float kGridDrop = 40;
  static constexpr float kJumpHeight = 10;

  HeavenGoodGiftView();
  ~HeavenGoodGiftView() override;

  void OnClickBuy();
  BaseGrid* GetGrid() const { return grid_.get(); }
  NumberBar* GetBuyPrice() const { return price_buy_.get(); }
  NumberBar* GetPagePrice() const { return price_page_.get(); }
  Node* GetDisplaySprite(int i) const { return i >= 1 && i <= 2 ? sprites_[static_cast<size_t>(i - 1)].get() : nullptr; }
  Node* GetDisplayImage(int i) const { return i >= 1 && i <= 2 ? images_[static_cast<size_t>(i - 1)].get() : nullptr; }
  bool IsTimerRunning() const { return timer_.pending(); }
  // Where the grid stands on its placeholder (before the drop of a short offer).
  Vec2 GetGridHome() const { return grid_home_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawPage();
  void DrawDisplay();
  void UpdateCountDown();

  std::unique_ptr<BaseGrid> grid_;
  Vec2 grid_home_{0, 0};
  std::unique_ptr<NumberBar> price_buy_;
  std::unique_ptr<NumberBar> price_page_;
  std::array<NodeRef, 2> sprites_;
  std::array<NodeRef, 2> images_;
  ScopedQuest timer_;
};
