/*
 * Shows the worn pieces in a pop-up that closes itself when a countdown runs out. Loading builds
 * the cells and starts the repeating timer, opening resets the count and refills the cells from
 * HuaShenData, and a flush redraws and marks one slot. The cell map and the timer handle live from
 * load to release, and an empty map is what lets the next load build again. The timer's callback
 * holds this object, so both release and destruction cancel it.
 */
#include "game/hua_shen/hua_shen_wear_tips_view.h"

#include <string>
#include <utility>

#include "game/common/common_struct.h"
#include "game/hua_shen/hua_shen_data.h"
#include "game/hua_shen/hua_shen_view.h"

HuaShenWearTipsView::HuaShenWearTipsView() : XuiBaseView(std::string()) {
  texture_path_list = {"res/xui/f_golden_body.png"};
  config_tab = {{kLayout, 5, {0}}};
  is_any_click_close = true;
  zorder = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT + 1;
  Instance = this;
}

HuaShenWearTipsView::~HuaShenWearTipsView() {
  // The exchange zeroes the handle as it is read, so a later release does not cancel the same
  // quest twice.
  GlobalTimerQuest::CancelQuest(std::exchange(timer_, 0));
  DeleteMe();
  Instance = nullptr;
}

GoldenBodyTipsCell* HuaShenWearTipsView::GetCell(int slot) const {
  auto it = cells_.find(slot);
  return it == cells_.end() ? nullptr : it->second.get();
}

void HuaShenWearTipsView::LoadCallBack(int, int) {
  if (!cells_.empty()) return;
  Node* page = GetWidget("layout_hua_shen_wear_tips");
  if (!page) return;
  for (int slot = HuaShenData::kFirstSlot; slot <= HuaShenData::kLastSlot; ++slot) {
    auto ph = ph_list.find("ph_equip_ti_cell_" + std::to_string(slot));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<GoldenBodyTipsCell>();
    cell->SetIndex(slot);
    cell->SetIsShowTips(false);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->SetSkinStyle(HuaShenView::SlotSkin(slot));
    cell->AddTo(page, kCellZ);
    cells_[slot] = std::move(cell);
  }
  FillCells();
  if (!timer_) timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
}

void HuaShenWearTipsView::OpenCallBack() {
  remain_time = kCountdown;
  FillCells();
}

void HuaShenWearTipsView::OnFlush(const XuiFlushParam& param_t, int) {
  if (auto it = param_t.find("EquipDataChange"); it != param_t.end())
    ChangeSlot(static_cast<int>(it->second["index"].AsInt(-1)));
}

void HuaShenWearTipsView::ReleaseCallBack() {
  GlobalTimerQuest::CancelQuest(std::exchange(timer_, 0));
  cells_.clear();
}

void HuaShenWearTipsView::FillCells() {
  const HuaShenData* data = HuaShenData::Instance;
  for (auto& [slot, cell] : cells_) {
    const HuaShenGridRecord* worn = data ? data->GetGridData(slot) : nullptr;
    if (worn) cell->SetData(worn->item);
    else cell->ClearData();
  }
}

void HuaShenWearTipsView::OnTick() {
  // Ticks that arrive while the window is closed leave the count alone.
  if (!IsOpen()) return;
  // From 3 the ticks leave 2, 1 and 0, so the third one closes the window.
  if (--remain_time <= 0) Close();
}

void HuaShenWearTipsView::ChangeSlot(int slot) {
  // The marks are cleared before the early return below, so they go even when the changed slot has
  // no record or no cell.
  for (auto& [s, cell] : cells_) {
    (void)s;
    cell->SetQualityEffect(0);
  }
  const HuaShenGridRecord* worn = HuaShenData::Instance ? HuaShenData::Instance->GetGridData(slot) : nullptr;
  GoldenBodyTipsCell* cell = GetCell(slot);
  if (!worn || !cell) return;
  // Saved before SetData and put back at the end, so the cell's selection survives the refill.
  const bool selected = cell->IsSelect();
  cell->SetData(worn->item);
  cell->SetQualityEffect(kMarkEffect);
  cell->SetSelect(selected);
}
