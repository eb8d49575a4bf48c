/*
 * Stores the awards, opens the window and flushes it, so the cells are filled from awards_ in
 * OnFlush. The list exists from the first load until release, while the awards stay for the next
 * opening.
 */
#include "game/tips/desc_cells.h"

#include "game/common/view_def.h"
#include "game/fuben/fuben_data.h"
#include "game/tips/award_cell_list.h"
#include "runtime/ui/list_view.h"

DescCells::DescCells()
    : XuiBaseView(ViewName::DescCells), Singleton(this, "[DescCells] Attemp to create a singleton twice !") {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {{kLayout, 5, {0}}};
}

DescCells::~DescCells() { DeleteMe(); }

const SCSendTreasureLand* DescCells::GetTreasureLandInfo() const {
  if (!FubenData::Instance || !FubenData::Instance->treasure_info) return nullptr;
  // Points into FubenData's own record, so use it at once rather than keep it.
  return &*FubenData::Instance->treasure_info;
}

void DescCells::SetContent(std::vector<AwardEntry> awards) {
  awards_ = std::move(awards);
  Open();
  Flush();
}

void DescCells::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  auto ph = ph_list.find("ph_cell_list");
  // Without the placeholder cell_list_ stays null, and Show then does nothing.
  if (ph != ph_list.end()) cell_list_ = AwardCellList::Create(GetWidget("layout_desc_cells"), ph->second);
}

void DescCells::OnFlush(const XuiFlushParam&, int) { AwardCellList::Show(cell_list_.get(), awards_); }

void DescCells::ReleaseCallBack() { cell_list_.reset(); }
