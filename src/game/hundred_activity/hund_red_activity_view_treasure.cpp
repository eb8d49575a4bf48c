// HundRedActivityView: the treasure showcase page: the items the treasure hunt offers, in a grid
// built once per load of the window, and a button to the treasure hunt window.
#include "game/hundred_activity/hund_red_activity_view.h"

#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kTreasureGridZ = 10;

}  // namespace

void HundRedActivityView::InitTreasure() {
  XUI::AddClickEventListener(GetWidget("btn_treasure"), [this] { OnClickTreasure(); }, true);
  UpdateTreasureList();
}

void HundRedActivityView::UpdateTreasureList() {
  // Built once per load; later flushes leave the grid as it is.
  if (treasure_grid_) return;
  Node* page = PageOf(TabIndex::hundred_act_treasure);
  auto at = ph_list.find("ph_treasure_grid");
  if (!page || at == ph_list.end()) return;
  treasure_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kTreasureCells;
  p.col = kTreasureCols;
  p.row = kTreasureRows;
  p.itemRender = [] { return std::make_unique<CommonCell>(); };
  treasure_grid_->CreateCells(p);
  treasure_grid_->SetSelectCallBack([](BaseRender*, int) {});  // empty cells may be selected too
  treasure_grid_->AddTo(page, at->second.origin.x, at->second.origin.y, kTreasureGridZ);
  treasure_grid_->SelectCellByIndex(0);
  treasure_grid_->SetDataList(AwardCells(HundRedActivityData::GetHundRedActCfg()->treasureShowCfg, true));
}

void HundRedActivityView::OnClickTreasure() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Explore);
}

void HundRedActivityView::ReleaseTreasure() { treasure_grid_.reset(); }
