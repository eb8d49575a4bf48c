/*
 * Shows the heaven class of the activity storage in a paged grid and sends the requests to take it
 * out or recycle it. The first load builds the grid and its page buttons; a flush named "all"
 * filters the storage list afresh and hands the result to the grid. The window keeps no list of
 * its own: the records come from TreasureEvaluationCtrl's data.
 */
#include "game/heaven_treasure/heaven_treasure_store_view.h"

#include "game/bag/bag_view.h"
#include "game/common/bag_cell_render.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kHeavenClass = Evaluation_Storage::enASACHeavenTreasure;
// 4 pages of 10 x 5 cells make 200, so changing one of these constants alone stops the build.
static_assert(HeavenTreasureData::MaxBagCell == HeavenTreasureStoreView::kPages * HeavenTreasureData::COL * HeavenTreasureData::ROW,
              "the storage's pages must hold it whole");

}  // namespace

HeavenTreasureStoreView::HeavenTreasureStoreView() : XuiBaseView(ViewName::HeavenTreasureStoreView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/treasure.png"};
  config_tab = {{kLayout, 1, {0}}};
  // OnFlush hands the cells MsgItemRecord objects, so the type is registered before any data is
  // set.
  BaseCell::RegisterItemType<MsgItemRecord>();
}

HeavenTreasureStoreView::~HeavenTreasureStoreView() { DeleteMe(); }

void HeavenTreasureStoreView::LoadCallBack(int, int loaded_times) {
  // Building belongs to the first load; running on would register the click listeners again.
  if (loaded_times > 1) return;
  if (Node* b = GetWidget("btn_extract"))
    XUI::AddClickEventListener(b, [] {
      if (TreasureEvaluationCtrl::Instance) TreasureEvaluationCtrl::Instance->CSEvaluationStorageGet(0, kHeavenClass);
    });
  if (Node* b = GetWidget("btn_use"))
    XUI::AddClickEventListener(b, [] {
      if (HeavenTreasureCtrl::Instance) HeavenTreasureCtrl::Instance->CommonActivStoreRecycle(kHeavenClass);
    });

  Node* root = GetRootNode();
  auto ph = ph_list.find("ph_bag_cell_list");
  if (root && ph != ph_list.end() && !grid_) {
    constexpr int col = HeavenTreasureData::COL, row = HeavenTreasureData::ROW;
    grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = HeavenTreasureData::MaxBagCell;
    p.col = col;
    p.row = row;
    // The placeholder covers a whole page, so its size is shared out among the cells: 800 x 400
    // would give cells of 80 x 80.
    p.w = ph->second.size.width / col;
    p.h = ph->second.size.height / row;
    // The grid's own tips are off because OnCellClick opens the tip itself, with the origin that
    // brings the take-out button.
    p.is_show_tips = false;
    // Matches the keys of OnFlush, which also begin at 1.
    p.start_index = 1;
    // Built a few a frame, so 200 cells never stall one.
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
    for (int i = 0; i < kToggles; ++i) {
      auto* btn = dynamic_cast<Button*>(GetWidget("toggle_radio" + std::to_string(i)));
      if (!btn) continue;
      // The storage fills four pages; the layout's other toggles stay hidden.
      if (i >= kPages) {
        btn->setVisible(false);
        continue;
      }
      radio_->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    }
    // The page buttons are built even if the grid's placeholder was missing, hence the test for a
    // grid.
    radio_->SetSelectCallBack([this](int page) {
      if (grid_) grid_->ChangeToPage(page);
    });
  }
  if (grid_) grid_->SetRadioBtn(radio_.get());
}

// The storage can change while the window is hidden, so each showing reads it again.
void HeavenTreasureStoreView::ShowIndexCallBack(int) { Flush(0, "all"); }

// Records keep their storage order and fill the cells from key 1: list[0] goes to cell 1. Of 203
// records the first 200 are shown and the last 3 are left out.
void HeavenTreasureStoreView::OnFlush(const XuiFlushParam& param_t, int) {
  if (!param_t.count("all") || !grid_ || !TreasureEvaluationCtrl::Instance) return;
  std::vector<MsgItemRecord> list = HeavenTreasureData::GetHeavenStoreList(TreasureEvaluationCtrl::Instance->data->GetStorageList());
  // The grid's size bounds what is shown.
  if (list.size() > static_cast<size_t>(HeavenTreasureData::MaxBagCell)) list.resize(HeavenTreasureData::MaxBagCell);
  std::map<int, ViewValue> values;
  for (size_t i = 0; i < list.size(); ++i) values[static_cast<int>(i) + 1] = ViewValue::Object(list[i]);
  grid_->SetDataList(values);
}

// Items may have left the storage from here, and the draw window's storage effect depends on
// whether any remain, so it is redrawn if open.
void HeavenTreasureStoreView::CloseCallBack() {
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::HeavenTreasureView))
    ViewManager::Instance->FlushView(ViewName::HeavenTreasureView, 0, "all");
}

// The grid goes first because it was given a raw pointer to the page buttons.
void HeavenTreasureStoreView::ReleaseCallBack() {
  grid_.reset();
  radio_.reset();
}

// Empty cells and records without a positive item id open nothing. The tip opens under
// FROM_WHOLE_XUNBAO_BAG, the origin for which HeavenTreasureCtrl registers the take-out button.
void HeavenTreasureStoreView::OnCellClick(BaseRender* cell, int click_kind) {
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || !bc->HasData() || bc->GetCellItem().item_id <= 0 || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_WHOLE_XUNBAO_BAG, ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}
