#pragma once
// The war-spirit NPC panels.
//
// CommonRecycle: the life stones in the bag by level range, one button per configured range
// (CommonCycleRender) and one for every level up to MaxEquipGrade, with the points and money
// that recycling every listed stone yields; a link opens the exchange panel. Its view parameter
// names the panel kind: "zhanling" (CommonShopRecycleData::zhanling), the only kind, which it
// also takes when opened without one. It redraws from the bag: the server takes recycled stones
// out and the bag listener redraws.
//
// CommonExChange: the exchange shop, rows of ItemMarket (CommonExChangeRender) with their price
// and purchases left; it asks for the shop state each time its layout loads.
//
// Both are made and owned by MarsCtrl.
#include <memory>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_npc_panel/npc_panel_parts.h"
#include "runtime/ui/base_render.h"

class GridScroll;

// ViewName::CommonRecycle is in view_def.h, among the windows data may open.
namespace ViewName {
inline constexpr const char* CommonExChange = "CommonExChange";
}  // namespace ViewName

namespace TabIndex {
// The exchange panel's one page.
inline constexpr int view_feisheng_dan = 1;
}  // namespace TabIndex

// A recycle button: data a range {first level, last level} (a std::vector<int32_t>).
class CommonCycleRender : public BaseRender {
 public:
  static constexpr float kRowHeight = 60;
  const ViewValue& GetSeries() const { return series_; }
  int GetCount() const { return count_; }
  // The button's press: the kept stones to recycle (nothing when there are none).
  void OnClickRecycle();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  ViewValue series_;
  int count_ = 0;
};

class CommonRecycle : public XuiBaseView {
 public:
  static constexpr float kFontSize = 18;
  CommonRecycle();
  ~CommonRecycle() override;
  void OnClickClose() { Close(); }
  void OnClickRecycleAll();
  // The panel kind of the view parameter; "zhanling" when it names none.
  std::string PanelKind() const;
  GridScroll* GetCycleList() const { return cycle_list_.get(); }
  int redraws() const { return redraws_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  void OnBagChange(int change_type, std::optional<int> item_id);

  std::unique_ptr<GridScroll> cycle_list_;
  NpcBagWatch bag_watch_;
  int redraws_ = 0;
};

// An exchange row: data a LifeStoneMarketRow.
class CommonExChangeRender : public BaseRender {
 public:
  static constexpr float kRowHeight = 120;
  NpcAwardCell* GetCell() const { return cell_.get(); }
  // The buy button's press: one of this row (the client tests no points).
  void OnClickBuy();
  // Writes the shown item's name in its colour (after the cell has drawn).
  void FlushItemName();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  std::unique_ptr<NpcAwardCell> cell_;
};

class CommonExChange : public XuiBaseView {
 public:
  static constexpr float kPointFont = 20;
  CommonExChange();
  ~CommonExChange() override;
  GridScroll* GetExchangeList() const { return exchange_list_.get(); }
  int flushes() const { return flushes_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushRows();
  std::unique_ptr<GridScroll> exchange_list_;
  int flushes_ = 0;
};
