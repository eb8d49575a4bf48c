// The storage tab of the bag window: the paged grid of storage cells with its page toggles and
// their VIP condition, locked cells leading to the open-cell dialog, quick save, the local
// sort, the money and lock buttons, and the storage flushes.
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// The open cell count sits in bits 16 to 31 of the attribute. For example 0x00280003 shifted right
// by 16 gives 0x28, which is 40 cells. The mask drops whatever lies above those bits. Without role
// data the count is 0, so the grid treats its cells as locked.
int OpenStorageCells() {
  return RoleData::Instance ? static_cast<int>((RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT) >> 16) & 0xffff) : 0;
}

// A storage cell with its own background and its built-in tip switched off, because
// SelectStorageCellCallBack decides whether a click opens a tip, moves the item or leads to the
// open-cell dialog.
class StorageCell : public BaseCell {
 public:
  StorageCell() { SetIsShowTips(false); }

 protected:
  void CreateChild() override {
    BaseCell::CreateChild();
    SetCellBg(ResPath::GetCommon("item_bg2"));
  }
};

}  // namespace

void BagView::InitBagStorage() {
  // Pairs a widget name with the method its click runs. A name the layout lacks is skipped by the
  // loop below.
  const std::pair<const char*, void (BagView::*)()> buttons[] = {{"btn_storage_cleanup", &BagView::OnClickStorageSort},
                                                                 {"btn_save_money", &BagView::OnClickSaveHandler},
                                                                 {"btn_click_appea", &BagView::OnQuickSave},
                                                                 {"btn_storage_protect", &BagView::OnClickProtect}};
  // The handler copies the method pointer with fn = fn, since it runs long after this local table
  // is gone and a structured binding can't be captured by name in C++17.
  for (const auto& [name, fn] : buttons)
    if (Node* b = GetWidget(name)) XUI::AddClickEventListener(b, [this, fn = fn] { (this->*fn)(); });
  CreateStorageGrid();
  UpdateMoneyTxt();
  BagCtrl::SendStorageLockTypeReq();
  const bool quick = BagCtrl::Instance && BagCtrl::Instance->bag_data().GetQuickSave();
  if (Node* tick = GetWidget("img_tick")) tick->setVisible(quick);
  // Pages count from 1, and the stored page starts on the first one to match a freshly built grid.
  if (BagCtrl::Instance) BagCtrl::Instance->bag_data().SetStorageCurPageIndex(1);
  if (Node* bg = GetWidget("bg")) XUI::AddClickEventListener(bg, [] {});
}

void BagView::CreateStorageGrid() {
  Node* panel = GetWidget("layout_bag_storage");
  auto ph = ph_list.find("ph_storage_grid");
  if (!panel || ph == ph_list.end() || !BagConfig) return;
  // A configured 0 is raised to 1, because the columns and rows divide the placeholder's size
  // below.
  const int cols = std::max(1, BagConfig->nDepotCol), rows = std::max(1, BagConfig->nDepotRow);
  const int pages = std::max(1, BagConfig->nDepotPages);
  storage_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  // The grid holds the cells of all pages in one run: 40 cells a page and 3 pages make 120. Page
  // and slot are worked out from the index by the same page count.
  p.cell_count = StroagePageCount() * pages;
  p.col = cols;
  p.row = rows;
  p.w = ph->second.size.width / static_cast<float>(cols);
  p.h = ph->second.size.height / static_cast<float>(rows);
  p.is_show_tips = false;
  p.itemRender = [] { return std::make_unique<StorageCell>(); };
  storage_grid_->CreateCells(p);
  storage_grid_->SetGridName(GRID_TYPE_STORAGE);
  // The index counts from 0 and the open count from 1. With 40 open cells index 39 is open and
  // index 40 is the first locked one.
  storage_grid_->SetIsOpenFn([](int index) { return index + 1 <= OpenStorageCells(); });
  storage_grid_->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
  // The handler is also told the kind of click, which it passes on to the item tip.
  storage_grid_->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { SelectStorageCellCallBack(cell, kind); });
  storage_grid_->SetPageChangeCallBack([this](BaseGrid* grid, int page, int prev) { OnStoragePageChange(grid, page, prev); });

  storage_radio_ = std::make_unique<RadioButton>();
  for (int k = 0; k < pages; ++k) {
    // The toggle is looked for inside the page layout first and then by its bare name. A toggle
    // found in neither place is left out.
    auto* btn = dynamic_cast<Button*>(GetWidget("layout_bag_storage_page.toggle_radio" + std::to_string(k)));
    if (!btn) btn = dynamic_cast<Button*>(GetWidget("toggle_radio" + std::to_string(k)));
    if (!btn) continue;
    storage_radio_->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    // Read after AddToggle, so the first toggle, toggle_radio0, gets page 1. The number is the
    // toggle's place in the radio group and is copied into the handler.
    const int page = storage_radio_->GetCount();
    XUI::AddClickEventListener(btn, [this, page] { StorageRadioHandler(page); });
  }
  // The grid gets a plain pointer while storage_radio_ keeps ownership, so the radio group must
  // not be replaced while the grid still uses it.
  storage_grid_->SetRadioBtn(storage_radio_.get());
  FlushStorageList();
}

void BagView::UpdateMoneyTxt() {
  if (!BagCtrl::Instance) return;
  if (auto* l = dynamic_cast<Label*>(GetWidget("storage_label_gold_num")))
    l->setString(std::to_string(BagCtrl::Instance->bag_data().GetStorageGoldNum()));
}

// Returns true when the click landed on a locked storage cell and is thereby dealt with; the
// caller then stops. False means the cell is open or isn't one of this grid's.
bool BagView::TryOpenCell(BaseRender* cell) {
  if (!storage_grid_ || !cell || storage_grid_->GetGridName() != GRID_TYPE_STORAGE) return false;
  // The index alone could also fit a cell of another grid, so the cell at that index must be this
  // very object.
  if (storage_grid_->GetCell(cell->GetIndex()) != cell || storage_grid_->IsCellOpen(cell->GetIndex())) return false;
  // The cell is locked even if no dialog can be opened, so the click still counts as handled.
  if (!ViewManager::Instance) return true;
  ViewManager::Instance->Open(StorageViews::OpenCell);
  // The dialog counts cells from 1: index 40 is sent as cell 41.
  ViewManager::Instance->FlushView(StorageViews::OpenCell, 0, "cell_id", ViewValue::Map({{"cell_id", cell->GetIndex() + 1}}));
  return true;
}

void BagView::SelectStorageCellCallBack(BaseRender* cell, int click_kind) {
  if (!cell) return;
  // Locked cells are dealt with first, because they hold no item and would end at the empty-cell
  // check below without leading to the dialog.
  if (TryOpenCell(cell)) return;
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || bc->GetCellItem().item_id <= 0 || !BagCtrl::Instance) return;
  if (BagCtrl::Instance->bag_data().GetQuickSave()) {
    // The page is where the record is shown: the storage keeps each page's records apart.
    const int page = cell->GetIndex() / std::max(1, StroagePageCount()) + 1;
    // With 40 cells a page, index 85 gives 85 / 40 + 1 = page 3. The item is named by its series,
    // not by its slot.
    BagCtrl::SendMoveItemToBagFromStorage(page, bc->GetCellItem().series);
    return;
  }
  if (ItemTipService::Instance) ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_STORAGE_ON_BAG_STORAGE, ViewValue(),
                                                                click_kind == CLICK_TYPE::DOUBLE);
}

// Page n needs the VIP grade at entry n - 1 of the table. With entries 0, 3, 5 a grade of 3 opens
// pages 1 and 2. A page outside the table is refused, and missing role data counts as grade 0.
bool BagView::IsCanChangePageByIndex(int page) const {
  if (!BagConfig || page < 1 || page > static_cast<int>(BagConfig->DepotOpenCondition.size())) return false;
  const int64_t vip = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0;
  return vip >= BagConfig->DepotOpenCondition[static_cast<size_t>(page - 1)];
}

namespace {
// Tells the player which page was refused and the grade it needs. The range check repeats the one
// in IsCanChangePageByIndex, since a page outside the table is refused too and then reports 0.
void PageRefused(int page) {
  if (!SysMsgService::Instance || !Language::Instance || !BagConfig) return;
  const int need = page >= 1 && page <= static_cast<int>(BagConfig->DepotOpenCondition.size())
                       ? BagConfig->DepotOpenCondition[static_cast<size_t>(page - 1)]
                       : 0;
  SysMsgService::Instance->ErrorRemind(Language::Instance->Format("Bag", "StoragePageFail", page, need));
}
}  // namespace

void BagView::StorageRadioHandler(int page) {
  if (!storage_grid_) return;
  if (IsCanChangePageByIndex(page)) {
    if (BagCtrl::Instance) BagCtrl::Instance->bag_data().SetStorageCurPageIndex(page);
    storage_grid_->ChangeToPage(page);
    return;
  }
  PageRefused(page);
  // The grid did not move, so the toggle is put back on the page the grid still shows.
  if (storage_radio_) storage_radio_->ChangeToIndex(storage_grid_->GetCurPageIndex());
}

void BagView::OnStoragePageChange(BaseGrid* grid, int page, int) {
  if (BagCtrl::Instance) BagCtrl::Instance->bag_data().SetStorageCurPageIndex(page);
  if (!grid) return;
  // Covers page changes that come from the grid itself. Both branches set the flag, so a refusal
  // on one page does not carry over to the next allowed one.
  if (!IsCanChangePageByIndex(page)) {
    PageRefused(page);
    grid->SetIsCanChangePage(false);
  } else {
    grid->SetIsCanChangePage(true);
  }
}

void BagView::OnClickStorageSort() {
  if (!BagCtrl::Instance) return;
  // Sorts the list held by BagData, then asks for a flush so the grid is filled again in the new
  // order.
  BagCtrl::Instance->bag_data().SortStorageList();
  Flush(BagTab::bag_storage, "storage_list");
}

void BagView::OnClickSaveHandler() {
  if (BagCtrl::Instance) BagCtrl::Instance->OpenStorageMoneyView();
}

void BagView::OnClickProtect() {
  if (ViewManager::Instance) ViewManager::Instance->Open(StorageViews::Protect);
}

void BagView::OnQuickSave() {
  if (!BagCtrl::Instance) return;
  BagData& data = BagCtrl::Instance->bag_data();
  // The flag lives in BagData, where SelectStorageCellCallBack reads it: while it is on, a click
  // on a stored item moves it to the bag instead of opening its tip.
  const bool on = !data.GetQuickSave();
  data.SetQuickSave(on);
  if (Node* tick = GetWidget("img_tick")) tick->setVisible(on);
}

void BagView::FlushStorageList() {
  if (!storage_grid_ || !BagCtrl::Instance) return;
  std::map<int, ViewValue> list;
  // Positions without a record are left out of the map, so the remaining ones keep their own
  // position as key.
  for (const auto& [pos, rec] : BagCtrl::Instance->bag_data().GetStorageList())
    if (rec) list[pos] = ViewValue::Object(*rec);
  storage_grid_->SetDataList(list);
}

// Redraws the one storage cell that changed, then refills the bag grid, since a move between the
// two changes both. In the value storage_index is the page and page_index the slot on it, both
// counted from 1.
void BagView::FlushStorageChange(const ViewValue& value) {
  n_seclect_index_ = SelectedToggle();
  const int page = static_cast<int>(value["storage_index"].AsInt());
  const int slot = static_cast<int>(value["page_index"].AsInt());
  const int per_page = StroagePageCount();
  // The slot is held to one page, because slot 41 of a 40-cell page would otherwise land on the
  // first cell of the next page.
  if (storage_grid_ && BagCtrl::Instance && slot >= 1 && slot <= per_page && page >= 1) {
    // With 40 cells a page, page 3 slot 6 is index 2 * 40 + 6 - 1 = 85.
    if (BaseRender* cell = storage_grid_->GetCell((page - 1) * per_page + slot - 1)) {
      const ItemRecord* rec = BagCtrl::Instance->bag_data().GetStorageItem(page, slot);
      if (rec) cell->SetData(ViewValue::Object(*rec));
      else if (auto* bc = dynamic_cast<BaseCell*>(cell)) bc->ClearData();
    }
  }
  // Runs even when the page or slot was out of range, and keeps to the item toggle read at the
  // top.
  if (bag_grid_) bag_grid_->SetDataList(ToggleList(n_seclect_index_));
}
