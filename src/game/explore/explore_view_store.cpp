// The treasure hunt window's warehouse tab: the 520-slot paged grid over the model's warehouse,
// its eight page toggles, taking everything out and the quick use of experience items. Nothing
// here tests bag room or emptiness: the server answers, and the model follows its messages.
#include "game/bag/bag_view.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_bag_cell_render.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_view.h"
#include "game/explore/explore_warehouse.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

// BuildExploreWarehouse rounds the page count up, so a remainder here would add a last page only
// partly filled with slots.
static_assert(ExploreData::MaxBagCell % (ExploreData::EXPLORE_GRID_BAG::COL * ExploreData::EXPLORE_GRID_BAG::ROW) == 0,
              "the warehouse's pages must be whole");

}  // namespace

// Prepares the tab when its layout is there. The click handlers look up ExploreCtrl::Instance when
// they run, not now, so a click without a controller does nothing. Building twice is harmless,
// because BuildExploreWarehouse leaves a grid or radio that already exists alone.
void ExploreView::InitBagView() {
  if (Node* b = XuiBaseView::GetWidget("btn_extract"))
    XUI::AddClickEventListener(b, [] {
      if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendMovetoBagReq(0);
    });
  if (Node* b = XuiBaseView::GetWidget("btn_recycle"))
    XUI::AddClickEventListener(b, [] {
      if (ExploreCtrl::Instance) ExploreCtrl::Instance->OnDmkjQuickUseExpItem();
    });

  BuildExploreWarehouse(*this, bag_grid_, bag_radio_,
                        {.cell_count = ExploreData::MaxBagCell,
                         .col = ExploreData::EXPLORE_GRID_BAG::COL,
                         .row = ExploreData::EXPLORE_GRID_BAG::ROW,
                         .render = [] {
                           auto cell = std::make_unique<ExploreBagCellRender>();
                           cell->SetIsUseStepCalc(true);
                           return std::unique_ptr<BaseRender>(std::move(cell));
                         },
                         .on_double_click = [this](BaseRender* cell, int kind) { OnBagCellClick(cell, kind); }});
  if (Node* use = XuiBaseView::GetWidget("btn_use_exp")) use->setVisible(false);
  // The warehouse is asked for only while the model reports a change; otherwise the tab is drawn
  // from the list the model already holds.
  if (ExploreData* m = ExploreCtrl::Instance ? ExploreCtrl::Instance->data.get() : nullptr; m && m->GetChangeData())
    ExploreCtrl::Instance->SendReturnWarehouseDataReq();
}

// Hands the model's whole list to the grid in the model's order. An empty warehouse goes through
// as an empty list rather than being skipped.
void ExploreView::FlushBagView() {
  if (!bag_grid_ || !ExploreCtrl::Instance) return;
  const std::vector<MsgExploreItemRecord>& list = ExploreCtrl::Instance->data->GetWearHouseAllData();
  std::vector<ViewValue> values;
  values.reserve(list.size());
  for (const MsgExploreItemRecord& r : list) values.push_back(ViewValue::Object(r));
  bag_grid_->SetDataList(values);
}

// The grid goes first because it was given the radio's raw pointer, and the radio's select
// callback tests bag_grid_ for null before turning a page. With both empty, the next InitBagView
// builds them anew.
void ExploreView::DeleteBagView() {
  bag_grid_.reset();
  bag_radio_.reset();
}

// Opens the item tip for a filled slot. Empty slots and item ids of 0 or less are ignored, and the
// last argument tells the tip whether the click was a double one.
void ExploreView::OnBagCellClick(BaseRender* cell, int click_kind) {
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || !bc->HasData() || bc->GetCellItem().item_id <= 0 || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_XUNBAO_BAG, ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}
