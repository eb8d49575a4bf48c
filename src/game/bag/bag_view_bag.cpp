// The bag part of the bag window, on every tab: the scrolling grid of bag cells, the item
// tabbar that filters it, the click routing (tip or quick-save), the bag changes, the cleanup
// cooldown and the buttons to the recycle window, the storage and the shop.
#include <cmath>

#include "config/text/text_tables.h"
#include "game/bag/bag_cell.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "runtime/status.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

// Builds the item grid and its filter tabs, and turns clicks and bag changes into tips, moves and
// cell updates. The cells' own tips are switched off, so a click reaches DoubleClickCallBack,
// which decides by the storage state. ToggleList is the source of the grid's rows; ApplyBagChanges
// patches single rows by their position in that same list and falls back to it when positions may
// have moved. The cleanup button depends on an end time kept in the bag data, which a countdown
// checks on each tick.
BagCell::BagCell() { SetIsShowTips(false); }

void BagCell::CreateChild() {
  BaseCell::CreateChild();
  SetCellBg(ResPath::GetCommon("item_bg2"));
}

// Centres a fixed-size frame on the cell: a cell 80 wide with a frame of 60 would place it at 10.
// Without a view nothing is made.
void BagCell::CreateSelectEffect() {
  Node* view = GetView();
  if (!view) return;
  const Size s = GetContentSize();
  auto img = XUI::CreateImageViewScale9((s.width - kSelectSize) / 2, (s.height - kSelectSize) / 2, kSelectSize,
                                        kSelectSize, ResPath::GetCommon("seclect_cell_4"));
  if (!img) {
    ErrorLog("BaseCell:CreateSelectEffect fail");
    return;
  }
  // The name is set before the move below, which hands the image over to the cell's view.
  img->setName("select_effect");
  view->addChild(std::move(img), 100);
}

namespace {

std::string BagText(const char* key) { return Language::Instance ? Language::Instance->Text("Bag", key) : ""; }

// Also shows the reminder when it answers true, so callers simply return. Without the controller
// the answer is false and the click goes on.
bool InBattlefield() {
  if (!CrossKingBattleCtrl::Instance || !CrossKingBattleCtrl::Instance->IsInBattlefieldScene()) return false;
  if (SysMsgService::Instance && Language::Instance)
    SysMsgService::Instance->ErrorRemind(Language::Instance->Text("CrossKingBattle", "NotOpenRoleNewViewTip2"));
  return true;
}

}  // namespace

// Without the layout or the placeholder bag_grid_ stays null, which the other methods check for.
// SelectTabCallback calls this again in that case.
void BagView::InitBagView() {
  Node* part = GetWidget("layout_bag_bag");
  auto ph = ph_list.find("ph_bag_grid");
  if (!part || ph == ph_list.end()) return;
  bag_grid_ = std::make_unique<GridScrollEx>();
  GridScrollEx::Param p;
  p.w = ph->second.size.width;
  p.h = ph->second.size.height;
  p.columns = kBagColumns;
  p.row_height = kBagRowHeight;
  // The cell count is read from the role when the grid is built, and is 0 without RoleData.
  p.max_count = static_cast<int>(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT) : 0);
  p.itemRender = [] { return std::make_unique<BagCell>(); };
  bag_grid_->SetSelectCallBack([this](BaseRender* cell, int kind) { DoubleClickCallBack(cell, kind); });
  GridScrollEx* grid = bag_grid_.get();
  bag_grid_->Create(p, [grid] { grid->JumpToTop(); });
  bag_grid_->AddTo(part, ph->second.origin.x, ph->second.origin.y, 10);
  // The empty name hides the shop layout at the start.
  ShowLeftLayout("", ViewValue());
  const std::pair<const char*, void (BagView::*)()> buttons[] = {{"btn_huishou", &BagView::OnClickHuishouHandler},
                                                                 {"btn_cleanup", &BagView::OnClickCleanupHandler},
                                                                 {"btn_storage", &BagView::OnClickStorageHandler},
                                                                 {"btn_shop", &BagView::OnClickShopHandler}};
  // fn is copied by an init-capture because a plain capture of a structured binding is not allowed
  // in C++17; the lambda also outlives this loop.
  for (const auto& [name, fn] : buttons)
    if (Node* b = GetWidget(name)) XUI::AddClickEventListener(b, [this, fn = fn] { (this->*fn)(); }, true);
}

void BagView::InitBagTabbar() {
  Node* part = GetWidget("layout_bag_bag");
  auto ph = ph_list.find("ph_tabbar_list");
  if (!part || ph == ph_list.end()) return;
  item_tabbar_ = std::make_unique<Tabbar>();
  item_tabbar_->CreateWithNameList(part, ph->second.origin.x, ph->second.origin.y, [this](int t) { SelectTabCallback(t); },
                                   {"全部", "装备", "其他"}, false, ResPath::GetCommon("btn_002"));
  item_tabbar_->SetSpaceInterval(3);
  item_tabbar_->ChangeToIndex(BagTab::bag_role_info);
  // The base class gets a plain pointer to the tabbar, while item_tabbar_ keeps ownership;
  // ReleaseCallBack must clear both.
  tabbar = item_tabbar_.get();
}

// An index that is neither Equip nor Other counts as All, so callers get one of three known values
// even without a tabbar.
int BagView::SelectedToggle() const {
  const int t = item_tabbar_ ? item_tabbar_->GetCurSelectIndex() : 1;
  return t == Bag_Type::Equip || t == Bag_Type::Other ? t : Bag_Type::All;
}

std::vector<ViewValue> BagView::ToggleList(int toggle) const {
  std::vector<ViewValue> out;
  if (!ItemData::Instance) return out;
  const std::vector<ItemPtr>& list = toggle == Bag_Type::Equip   ? ItemData::Instance->GetBagAllEquipList()
                                     : toggle == Bag_Type::Other ? ItemData::Instance->GetBagOtherList()
                                                                 : ItemData::Instance->GetBagSortItemDataList();
  out.reserve(list.size());
  // A null entry becomes an empty value instead of being dropped, so row positions stay equal to
  // those in the source list.
  for (const ItemPtr& p : list) out.push_back(p ? ViewValue::Object(*p) : ViewValue());
  return out;
}

void BagView::SelectTabCallback(int toggle) {
  if (!bag_grid_) InitBagView();
  if (bag_grid_) bag_grid_->SetDataList(ToggleList(toggle));
}

// Fills the grid with the full list without moving the tab selection; ResetItemTabs does that
// afterwards.
void BagView::ShowAllItems() {
  if (bag_grid_) bag_grid_->SetDataList(ToggleList(Bag_Type::All));
}

// With the storage open, quick-save sends the item to a storage page with room; otherwise the
// click opens a tip whose source tells it which case applies. Cells without an item are ignored.
void BagView::DoubleClickCallBack(BaseRender* cell, int click_kind) {
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || bc->GetCellItem().item_id <= 0) return;
  const bool is_double = click_kind == CLICK_TYPE::DOUBLE;
  BagCtrl* ctrl = BagCtrl::Instance;
  if (ctrl && ctrl->StorageIsOpen()) {
    if (ctrl->bag_data().GetQuickSave()) {
      // A negative page means no storage page has an empty place. The click then ends with a hint,
      // and no tip opens.
      const int page = ctrl->bag_data().GetOneEmptyStorage().first;
      if (page >= 0) BagCtrl::SendMoveItemToStorageFromBag(page, bc->GetCellItem().series);
      else if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(BagText("StorageisFull"));
      return;
    }
    if (ItemTipService::Instance) ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_BAG_ON_BAG_STORAGE, ViewValue(), is_double);
    return;
  }
  if (ItemTipService::Instance) ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_BAG, ViewValue(), is_double);
}

// Updates single cells where it can, so a count change does not reload the whole grid. One entry
// that may shift positions is enough to drop the patching and take the list afresh.
void BagView::ApplyBagChanges(const ViewValue& changes) {
  if (!bag_grid_ || !ItemData::Instance) return;
  const int t = SelectedToggle();
  n_seclect_index_ = t;
  // This is a copy; changes reach the grid only through the write-back or SetDataList below.
  std::vector<ViewValue> data = bag_grid_->GetDataList();
  bool rebuild = false, patched = false;
  for (const auto& [key, rec] : changes.Entries()) {
    const int type = static_cast<int>(rec["change_type"].AsInt());
    // Only a count or info change keeps every other item in its place; an addition or a
    // removal moves the items after it, so the list is taken again.
    if (type != ITEM_CHANGE_TYPE::CHANGE) {
      rebuild = true;
      break;
    }
    // The position is looked up in the list of the current filter. No result means the item is not
    // in that list, so the rows are rebuilt.
    const std::optional<int> p = ItemData::Instance->GetIndexByList(t, rec["series"].AsInt());
    if (!p) {
      rebuild = true;
      break;
    }
    // The lookup counts from 1 and the grid from 0: a result of 3 changes data[2] and cell 2.
    const int pos = *p - 1;
    const int grid_index = static_cast<int>(rec["item_index"].AsInt(-1));
    // The record is read from the bag by its grid index, not taken from the change. With no record
    // there, the cell is cleared.
    const ItemRecord* now = ItemData::Instance->GetGridData(grid_index);
    const ViewValue value = now ? ViewValue::Object(*now) : ViewValue();
    if (pos >= 0 && static_cast<size_t>(pos) < data.size()) data[static_cast<size_t>(pos)] = value;
    if (BaseRender* cell = bag_grid_->GetCell(pos)) {
      if (now) cell->SetData(value);
      else if (auto* bc = dynamic_cast<BaseCell*>(cell)) bc->ClearData();
      // Keeps the grid's stored list in step with the cell just redrawn, without the cost of
      // SetDataList.
      bag_grid_->MutableDataList() = data;
    } else {
      // The row has no cell at the moment, so the new value is held in data and handed over by the
      // SetDataList at the end.
      patched = true;
    }
  }
  // Replaces any rows patched before the loop stopped, since the fresh list already contains every
  // change.
  if (rebuild) data = ToggleList(t);
  if (rebuild || patched) bag_grid_->SetDataList(std::move(data));
}

// Ignored while the cooldown runs. The new end time must be set before UpdateCleanupButton, which
// reads it to disable the button.
void BagView::OnClickCleanupHandler() {
  BagCtrl* ctrl = BagCtrl::Instance;
  if (!ctrl || !ctrl->bag_data().GetCleanupCdIsEnd()) return;
  BagCtrl::OnArrangeItemList();
  ctrl->bag_data().SetCleanupCdEndTime();
  cleanup_countdown_.Reset();
  UpdateCleanupButton();
  // Rounded up so the last tick falls at or after the end: with 9.3 seconds left, 10 ticks are
  // scheduled, and the tenth finds the time used up and enables the button.
  const double left = std::ceil(ctrl->bag_data().GetCleanupCdEndTime() - Status::NowTime);
  if (left > 0)
    cleanup_countdown_ = ScopedQuest(GlobalTimerQuest::AddTimesTimer([this] { UpdateCleanupButton(); }, kCleanupTick, static_cast<int>(left)));
}

// Works out the remaining time afresh on each call instead of counting ticks, so a late tick still
// gives the right state. Once the time is up it also drops the countdown.
void BagView::UpdateCleanupButton() {
  if (!BagCtrl::Instance) return;
  const double left = std::ceil(BagCtrl::Instance->bag_data().GetCleanupCdEndTime() - Status::NowTime);
  Node* btn = GetWidget("btn_cleanup");
  if (!btn) return;
  if (left <= 0) {
    XUI::SetButtonEnabled(btn, true);
    cleanup_countdown_.Reset();
  } else {
    XUI::SetButtonEnabled(btn, false);
  }
}

void BagView::OnClickHuishouHandler() {
  if (InBattlefield()) return;
  if (BagCtrl::Instance) BagCtrl::Instance->OpenRecycleView();
}

void BagView::OnClickStorageHandler() {
  if (InBattlefield()) return;
  ChangeToIndex(BagTab::bag_storage);
}

void BagView::OnClickShopHandler() { ChangeToIndex(BagTab::bag_shop); }

// Only the name "shop" shows the shop layout; any other name hides it. If either layout is
// missing, nothing changes.
void BagView::ShowLeftLayout(const std::string& name, const ViewValue&) {
  Node* shop = GetWidget("layout_bag_shop");
  Node* jade = GetWidget("layout_jingyanzhu");
  if (!shop || !jade) return;
  shop->setVisible(name == "shop");
}
