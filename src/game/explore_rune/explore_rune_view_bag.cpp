// The rune hunt window's warehouse tab: the treasure hunt's warehouse layout without its
// experience and recycle buttons, the 520-slot paged grid over the model's rune warehouse with
// its eight page toggles, and taking everything out. Nothing here tests bag room: the server
// answers, and the model follows its messages.
#include "game/bag/bag_view.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "game/explore/explore_warehouse.h"
#include "game/explore_rune/explore_rune_view.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

// One page of the grid. The check below stops the build if the slot count leaves a remainder,
// because the last page would then be only partly backed by slots.
constexpr int kRunePageCells = ExploreRuneData::EXPLORE_GRID_BAG::COL * ExploreRuneData::EXPLORE_GRID_BAG::ROW;
static_assert(ExploreRuneData::MaxBagCell % kRunePageCells == 0, "the warehouse's pages must be whole");

}  // namespace

// Builds the tab once its layout is loaded: hides the two buttons the rune hunt has no use for,
// wires the take-out button, then hands the grid and the page toggles to the shared warehouse
// builder, which fills both members.
void ExploreRuneView::InitBagView() {
  for (const char* name : {"btn_use_exp", "btn_recycle"})
    if (Node* b = XuiBaseView::GetWidget(name)) b->setVisible(false);
  if (Node* b = XuiBaseView::GetWidget("btn_extract"))
    XUI::AddClickEventListener(b, [] {
      // The 0 asks for everything, where the item tip's take-out names one item by its series. The
      // controller is looked up at tap time, so nothing is held from when the tab was built.
      if (ExploreRuneCtrl::Instance) ExploreRuneCtrl::Instance->SendRuneMovetoBagReq(0);
    });

  BuildExploreWarehouse(*this, bag_grid_, bag_radio_,
                        {.cell_count = ExploreRuneData::MaxBagCell,
                         .col = ExploreRuneData::EXPLORE_GRID_BAG::COL,
                         .row = ExploreRuneData::EXPLORE_GRID_BAG::ROW,
                         .render = [] {
                           auto cell = std::make_unique<RuneExpBagCellRender>();
                           cell->SetIsUseStepCalc(true);
                           return std::unique_ptr<BaseRender>(std::move(cell));
                         },
                         .on_double_click = [this](BaseRender* cell, int kind) { OnBagCellClick(cell, kind); }});
  // The model may already hold the warehouse, so the new grid is filled at once and doesn't wait
  // for the next flush.
  FlushBagView();
}

// Does nothing before the grid exists or without the model. An empty warehouse is still passed on
// as an empty list.
void ExploreRuneView::FlushBagView() {
  ExploreRuneData* m = ExploreRuneCtrl::Instance ? ExploreRuneCtrl::Instance->data.get() : nullptr;
  if (!bag_grid_ || !m) return;
  const std::vector<MsgExploreItemRecord>& list = m->GetRuneStoreData();
  std::vector<ViewValue> values;
  values.reserve(list.size());
  for (const MsgExploreItemRecord& r : list) values.push_back(ViewValue::Object(r));
  bag_grid_->SetDataList(values);
}

void ExploreRuneView::DeleteBagView() {
  // Once the grid is gone, a late FlushBagView returns at its first test.
  bag_grid_.reset();
  bag_radio_.reset();
}

// Empty slots and cells without a valid item id open no tip. The tip is told that the item lies in
// the rune warehouse and whether the tap was a double one.
void ExploreRuneView::OnBagCellClick(BaseRender* cell, int click_kind) {
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || !bc->HasData() || bc->GetCellItem().item_id <= 0 || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_RUNE_XUNBAO_BAG, ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}
