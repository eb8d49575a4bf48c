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
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

constexpr int kPages = ExploreData::MaxBagCell / (ExploreData::EXPLORE_GRID_BAG::COL * ExploreData::EXPLORE_GRID_BAG::ROW);
static_assert(ExploreData::MaxBagCell % (ExploreData::EXPLORE_GRID_BAG::COL * ExploreData::EXPLORE_GRID_BAG::ROW) == 0,
              "the warehouse's pages must be whole");

}  // namespace

void ExploreView::InitBagView() {
  if (Node* b = XuiBaseView::GetWidget("btn_extract"))
    XUI::AddClickEventListener(b, [] {
      if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendMovetoBagReq(0);
    });
  if (Node* b = XuiBaseView::GetWidget("btn_recycle"))
    XUI::AddClickEventListener(b, [] {
      if (ExploreCtrl::Instance) ExploreCtrl::Instance->OnDmkjQuickUseExpItem();
    });

  Node* panel = XuiBaseView::GetWidget("layout_bag");
  auto ph = ph_list.find("ph_bag_cell_list");
  if (panel && ph != ph_list.end() && !bag_grid_) {
    constexpr int col = ExploreData::EXPLORE_GRID_BAG::COL, row = ExploreData::EXPLORE_GRID_BAG::ROW;
    bag_grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = ExploreData::MaxBagCell;
    p.col = col;
    p.row = row;
    p.w = ph->second.size.width / col;
    p.h = ph->second.size.height / row;
    p.is_show_tips = false;
    // The slots are made a row at a time and drawn a few a frame (the step pool), so 520 slots
    // never stall one frame.
    p.cells_per_step = col;
    p.itemRender = [] {
      auto cell = std::make_unique<ExploreBagCellRender>();
      cell->SetIsUseStepCalc(true);
      return cell;
    };
    bag_grid_->CreateCells(p);
    bag_grid_->SetGridName(GRID_TYPE_BAG);
    bag_grid_->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
    bag_grid_->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { OnBagCellClick(cell, kind); });
  }

  if (!bag_radio_) {
    bag_radio_ = std::make_unique<RadioButton>();
    for (int page = 1; page <= kPages; ++page) {
      const std::string name = "toggle_radio" + std::to_string(page);
      auto* btn = dynamic_cast<Button*>(XuiBaseView::GetWidget("layout_bag." + name));
      if (!btn) btn = dynamic_cast<Button*>(XuiBaseView::GetWidget(name));
      if (!btn) continue;
      bag_radio_->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    }
    // A toggle turns the grid's page; the grid's own turns move the toggle (SetRadioBtn).
    bag_radio_->SetSelectCallBack([this](int page) {
      if (bag_grid_) bag_grid_->ChangeToPage(page);
    });
  }
  if (bag_grid_) bag_grid_->SetRadioBtn(bag_radio_.get());
  if (Node* use = XuiBaseView::GetWidget("btn_use_exp")) use->setVisible(false);
  if (ExploreData* m = ExploreCtrl::Instance ? ExploreCtrl::Instance->data.get() : nullptr; m && m->GetChangeData())
    ExploreCtrl::Instance->SendReturnWarehouseDataReq();
}

void ExploreView::FlushBagView() {
  if (!bag_grid_ || !ExploreCtrl::Instance) return;
  const std::vector<MsgExploreItemRecord>& list = ExploreCtrl::Instance->data->GetWearHouseAllData();
  std::vector<ViewValue> values;
  values.reserve(list.size());
  for (const MsgExploreItemRecord& r : list) values.push_back(ViewValue::Object(r));
  bag_grid_->SetDataList(values);
}

void ExploreView::DeleteBagView() {
  bag_grid_.reset();
  bag_radio_.reset();
}

void ExploreView::OnBagCellClick(BaseRender* cell, int click_kind) {
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || !bc->HasData() || bc->GetCellItem().item_id <= 0 || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_XUNBAO_BAG, ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}
