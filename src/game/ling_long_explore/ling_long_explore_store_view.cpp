/*
 * Shows the warehouse list kept by ExploreCtrl as a paged grid and sends its two bulk actions back
 * through the same controller. Opening requests the warehouse data; showing an index flushes with
 * the key "all", which copies the controller's current list into the grid. The grid and the page
 * buttons are built on the first load and refer to each other: a button turns the grid's page,
 * while the grid is given a raw pointer to the button group.
 */
#include "game/ling_long_explore/ling_long_explore_store_view.h"

#include "game/bag/bag_view.h"
#include "game/common/bag_cell_render.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

static_assert(LingLongExploreStoreView::kCells >= ExploreData::MaxBagCell, "the warehouse window must hold the whole warehouse");

LingLongExploreStoreView::LingLongExploreStoreView() : XuiBaseView(ViewName::LingLongExploreStore) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/f_turnTable_two.png", "res/xui/title.png"};
  config_tab = {{kLayout, kStoreLayout, {0}}};
  BaseCell::RegisterItemType<MsgExploreItemRecord>();
}

// DeleteMe is called while this class is still whole, so a virtual call made inside it reaches the
// overrides here; from the base destructor it would not.
LingLongExploreStoreView::~LingLongExploreStoreView() { DeleteMe(); }

void LingLongExploreStoreView::OpenCallBack() {
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendReturnWarehouseDataReq();
}

void LingLongExploreStoreView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (Node* b = GetWidget("btn_extract"))
    XUI::AddClickEventListener(b, [] {
      if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendMovetoBagReq(0);
    });
  if (Node* b = GetWidget("btn_recycle"))
    XUI::AddClickEventListener(b, [] {
      if (ExploreCtrl::Instance) ExploreCtrl::Instance->OnDmkjQuickUseExpItem();
    });
  Node* root = GetRootNode();
  auto ph = ph_list.find("ph_bag_list");
  if (root && ph != ph_list.end() && !grid_) {
    grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kCells;
    p.col = kCols;
    p.row = kRows;
    p.w = ph->second.size.width / kCols;
    p.h = ph->second.size.height / kRows;
    p.is_show_tips = false;
    p.start_index = 0;
    // A page at once, the rest a page a step, so 540 cells never stall one frame.
    p.cells_per_step = kCols * kRows;
    p.itemRender = [] {
      auto cell = std::make_unique<BagCellRender>();
      cell->SetIsUseStepCalc(true);
      return cell;
    };
    grid_->CreateCells(p);
    grid_->SetGridName(GRID_TYPE_BAG);
    grid_->AddTo(root, ph->second.origin.x, ph->second.origin.y, 10);
    grid_->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { OnCellClick(cell, kind); });
  }
  if (!radio_) {
    radio_ = std::make_unique<RadioButton>();
    for (int i = 0; i < kPages; ++i)
      if (auto* btn = dynamic_cast<Button*>(GetWidget("toggle_radio" + std::to_string(i))))
        radio_->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    radio_->SetSelectCallBack([this](int page) {
      if (grid_) grid_->ChangeToPage(page);
    });
  }
  if (grid_) grid_->SetRadioBtn(radio_.get());
}

void LingLongExploreStoreView::ShowIndexCallBack(int) { Flush(0, "all"); }

void LingLongExploreStoreView::OnFlush(const XuiFlushParam& param_t, int) {
  if (!param_t.count("all") || !grid_ || !ExploreCtrl::Instance) return;
  const std::vector<MsgExploreItemRecord>& list = ExploreCtrl::Instance->data->GetWearHouseAllData();
  // Keys are cell indexes counted from 0, in step with start_index. With 54 cells a page, the
  // entry at index 59 lands in the sixth cell of the second page.
  std::map<int, ViewValue> values;
  // The grid's size bounds what is shown; the warehouse never holds more.
  for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kCells); ++i)
    values[static_cast<int>(i)] = ViewValue::Object(list[i]);
  grid_->SetDataList(values);
}

void LingLongExploreStoreView::ReleaseCallBack() {
  // The grid goes first because it was given radio_'s raw pointer. The page callback tests grid_,
  // so it does nothing once the grid is gone.
  grid_.reset();
  radio_.reset();
}

void LingLongExploreStoreView::OnCellClick(BaseRender* cell, int click_kind) {
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || !bc->HasData() || bc->GetCellItem().item_id <= 0 || !ItemTipService::Instance) return;
  // The kind of click only sets the last argument, true for a double click; the item is opened
  // either way.
  ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_XUNBAO_BAG, ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}
