#pragma once
// GragonSoulExchangeView (view name GragonSoulExchangeView): the dragon-soul shop. Its rows are
// the model's shop rows (DragonShopCfg with the exchanges done), each giving a soul item for a
// count of one material, and its six counters the materials the bag held when the shop status
// last arrived. Made once by CollectionCtrl, opened by the dragon-soul tab's exchange link and
// flushed by the controller after every SCGrangonSoulExchange; it asks for the status once per
// load of its layout. The client checks no material: the button is disabled only when no
// exchange is left.
#include <map>
#include <memory>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class GridScroll;
class NpcAwardCell;

// A shop row: data a GragonSoulShopRow.
class GragonSoulExchangeViewRender : public BaseRender {
 public:
  static constexpr float kCostOffsetX = 67;
  static constexpr float kLimitedPriceY = 31;
  static constexpr float kUnlimitedPriceY = 45;
  GragonSoulExchangeViewRender();
  ~GragonSoulExchangeViewRender() override;
  NpcAwardCell* GetAwardCell() const { return award_cell_.get(); }
  BaseCell* GetCostCell() const { return cost_cell_.get(); }
  void OnClickBuy();
  // After the award cell has drawn: the award's name in its colour; the cost image goes when the
  // cost item has a config.
  void FlushName();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  std::unique_ptr<NpcAwardCell> award_cell_;
  std::unique_ptr<BaseCell> cost_cell_;
};

class GragonSoulExchangeView : public XuiBaseView {
 public:
  static constexpr int ExchangeNum = 6;
  static constexpr float kCounterFont = 20;
  static constexpr float kCounterIconScale = 0.5f;
  static constexpr float kRowHeight = 120;

  GragonSoulExchangeView();
  ~GragonSoulExchangeView() override;
  GridScroll* GetGrid(int page = 1) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillGrid();
  std::map<int, std::unique_ptr<GridScroll>> item_girds_list;  // page -> grid; only page 1
  bool asked_ = false;  // the status was asked since the last release
};
