#pragma once
// OTTouZiView: the investment plan, bought once with real money, then one plan award claimed for
// each of its days; beside it a free award to take every day without buying. The page shows one
// day at a time (the selected day: today when its record first arrives and whenever its tab is
// shown, otherwise where the player put it), its awards, a strip of the plan's days and the
// first show award of each day. Buying goes through RequestRealMoneyPurchase (the age rule and
// the guard against a second payment live there); the plan shows as bought only once the
// server's record says so.
//
// OTTouZiFreeItem: the free award (the selected day's first free award; a click claims today's).
// TouZiItemCell: one award of the selected day. SelectItemCell: one day of the strip.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "config/server/server_rows.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

struct OtInvestDay;
struct OtInvestGear;
struct OtInvestEntry;
class OTTouZiView;

// The free cell's record: the award, whether today's free award is taken, today's day, the tab.
struct OtTouZiFree {
  int32_t id = 0;
  int32_t count = 0;
  int32_t bind = 0;
  bool is_receive = false;
  int32_t index = 0;
  std::string viewname;
  int32_t act_type = 0;
};

// A day cell's record.
struct OtTouZiDay {
  const OtInvestDay* cfg = nullptr;
  bool is_receive = false;
  int32_t buyFlag = 0;
  OTTouZiView* view = nullptr;
};

class OTTouZiFreeItem : public BaseCell {
 protected:
  void CreateSelectEffect() override {}
};

class TouZiItemCell : public BaseCell {
 public:
  TouZiItemCell() { SetShowQualityEffect(true); }

 protected:
  void CreateSelectEffect() override {}
};

class SelectItemCell : public BaseRender {
 public:
  static constexpr float kFontSize = 16;
  // The selection frame: nine-slice "yuan3", centred at (38, 50), 76 x 66, over the cell.
  static constexpr float kFrameX = 38, kFrameY = 50, kFrameW = 76, kFrameH = 66;
  static constexpr int kFrameZ = 999;
  Node* frame() const { return frame_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef frame_;
};

class OTTouZiView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr int kShowCells = 7;
  static constexpr int kFreeZ = 200, kRowZ = 9999, kShowZ = 99;
  static constexpr float kFontSize = 18;
  static constexpr int kDayLayout = 55;
  static constexpr int kParamFree = 1, kParamClaim = 2;

  int GetSelectIndex() const { return selectIndex; }
  // Selects `day` (the day row's callback; a day cell's img_1): the row scrolls to it and the
  // page redraws.
  void OnSelectDayCell(BaseRender* cell, int day);
  ListView* GetAwardRow() const { return award_row_.get(); }
  ListView* GetDayRow() const { return day_row_.get(); }
  OTTouZiFreeItem* GetFreeCell() const { return free_cell_.get(); }
  BaseCell* GetShowCell(int i) const { return i >= 1 && i <= kShowCells ? show_cells_[i - 1].get() : nullptr; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  const OtInvestGear* Gear() const;
  int Days() const;
  void SelectToday();
  void OnClickFree();
  void OnClickReceive();
  void OnClickBuy();
  void OnClickLeft();
  void OnClickRight();
  void CentreAwardRow(size_t count);

  int selectIndex = 1;
  uint64_t seen_entry_ = 0;  // the entry number of the last record drawn
  bool logged_gear_ = false;
  std::unique_ptr<OTTouZiFreeItem> free_cell_;
  std::unique_ptr<ListView> award_row_;
  std::unique_ptr<ListView> day_row_;
  std::array<std::unique_ptr<BaseCell>, kShowCells> show_cells_;
  Rect award_ph_;
};
