#pragma once
// ShopEverydayView: the daily shop of an operation tab — for each day of the sub-activity its
// own goods, each for gold or free, with a purchase limit, an optional discount badge and an
// optional condition line (what the good requires; shown, never tested). A charge button leads
// to the recharge screens. Rows are OTShopGiftItem in a two-column grid; a buy sends the good's
// number as param1 at once, the server deciding.
//
// The grid scrolls to its top at the first redraw with a record; later redraws (after a
// purchase) keep where the player scrolled to.
#include <cstdint>
#include <memory>
#include <string>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

struct DailyShopCond;

class ShopEverydayView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~ShopEverydayView() override;

  static constexpr int kColumns = 2;
  static constexpr int kGridZ = 100;
  static constexpr float kRowGap = 5;
  // The row's layout in ot_activity_ui_cfg.
  static constexpr int kRowLayout = 66;

  // The charge button: the first-recharge window while its offer lasts, else the store.
  static void OnClickCharge();
  GridScroll* GetGrid() const { return grid_.get(); }
  bool scrolled_to_top() const { return scrolled_to_top_; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<GridScroll> grid_;
  bool scrolled_to_top_ = false;
};

class OTShopGiftItem : public BaseRender {
 public:
  static constexpr int kCellZ = 200;
  static constexpr float kBuyScale = 0.8f;
  static constexpr float kFontSize = 16;
  ~OTShopGiftItem() override;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickBuy();
  std::unique_ptr<BaseCell> cell_;
};

// The condition line of a daily-shop good: needtip [k] of the condition's code filled with its
// values; "" for a code outside OpenServerAloneDiscountCfg.condType (or without that table).
std::string DailyShopCondText(const DailyShopCond& cond);
