#pragma once
// OtDiscountLimit: the time-limited discount shop of an operation tab. The server picks which of
// the configured goods are on sale and replaces the selection at its refresh time or when the
// player pays for a refresh; each good on sale may be bought a limited number of times. The page
// shows the goods in a two-column grid (OtDiscountLimitRender rows), the cost of a refresh, a
// countdown to the next automatic one and a link that previews every good the shop may offer,
// with its prices.
//
// The page's own one-second timer runs from its build to its release, whether its tab is shown
// or not. When the countdown reaches 0 it asks for the automatic refresh (3, 0) once per record:
// the flag it clears then is set again by the next record's redraw. A refresh the player asks
// for goes through a confirmation (1, 0); a buy sends (2, good), also for a sold-out good, whose
// refusal is the server's.
#include <cstdint>
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "game/common/alert.h"
#include "runtime/ui/list_view.h"
#include "runtime/timer_quest.h"

class RichText;
struct OtDiscountItem;

class OtDiscountLimit : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~OtDiscountLimit() override;

  static constexpr int kColumns = 2;
  static constexpr int kGridZ = 100;
  static constexpr float kCostFontSize = 16, kTimeFontSize = 16;
  // The preview link stands at (785, 158) of the host window, whose page area starts at
  // (196, 24): on the page, at (589, 134).
  static constexpr float kLinkFontSize = 20, kLinkX = 785 - 196, kLinkY = 158 - 24;
  static constexpr int kLinkZ = 20;
  // The row's layout in ot_activity_ui_cfg (120 high).
  static constexpr int kRowLayout = 65;

  // The refresh button: the confirmation, made on the first click and kept.
  void OnClickRefresh();
  // The preview link: every configured good with its prices.
  void OnClickPreview();
  // One second of the page's timer.
  void Tick();

  bool auto_refresh_armed() const { return auto_refresh_; }
  GridScroll* GetGrid() const { return grid_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  RichText* GetPreviewLink() const;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void MakeGrid();
  int64_t NeedYb() const;

  std::unique_ptr<GridScroll> grid_;
  std::unique_ptr<Alert> alert_;
  NodeRef link_;
  ScopedQuest timer_;
  bool auto_refresh_ = false;
  bool warned_no_grid_ = false;
};

// A good of the grid: its cell (the good's first item for the player's profession, else empty)
// with the item's name under it in its colour, the old and new price, the purchases left and the
// buy button.
class OtDiscountLimitRender : public BaseRender {
 public:
  static constexpr int kCellZ = 200;
  static constexpr float kPriceScale = 0.8f;
  static constexpr float kFontSize = 16;
  ~OtDiscountLimitRender() override;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickBuy();
  std::unique_ptr<BaseCell> cell_;
};
