// The element avatar window's equipment tab.
#include "config/text/text_tables.h"
#include "game/bag/bag_view.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/golden_body/golden_body_data.h"
#include "game/golden_body/golden_grid_cell.h"
#include "game/hua_shen/hua_shen_view.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kEquipTipFontSize = 16;
constexpr int kEquipGridZ = 50;

// The item tip's parameter of the tab's cells: the cell's index and the main role.
ViewValue EquipTipParam(int from_index) {
  // Callers get a valid parameter even without a GameVoManager; it then holds "fromIndex" alone
  // and no "role_attr".
  ViewValue param = ViewValue::Map({{"fromIndex", from_index}});
  if (GameVoManager::Instance) param.Set(std::string("role_attr"), ViewValue::Object(GameVoManager::Instance->GetMainRoleVo()));
  return param;
}

}  // namespace

// HuaShenWearTipsView skins its cells through this function too, so a change here alters both the
// tab and the pop-up. The background is the same for every slot, and only the upper picture
// depends on the slot number.
CellSkinStyle HuaShenView::SlotSkin(int slot) {
  return {.bg = ResPath::GetFCommon("item_bg_4"), .bg_ta = ResPath::GetFCommon(std::to_string(EquipData::GetEquipBg(slot)))};
}

// The pointer is borrowed: equip_.slots owns the cell, and ReleaseEquipTab destroys it. Slots the
// layout has no placeholder for give null, so callers must test the result.
BaseCell* HuaShenView::GetSlotCell(int slot) const {
  auto it = equip_.slots.find(slot);
  return it == equip_.slots.end() ? nullptr : it->second.get();
}

void HuaShenView::InitEquipTab() {
  Node* page = GetWidget("layout_hua_shen_equip");
  // The bag grid doubles as the mark that the tab is built. A second call leaves the existing
  // cells and listeners alone, and ReleaseEquipTab clears the grid so that the tab can be built
  // again.
  if (!page || equip_.bag) return;
  EquipTab& t = equip_;
  // 1. A worn cell per slot the layout places; a slot without its placeholder has none.
  for (int slot = HuaShenData::kFirstSlot; slot <= HuaShenData::kLastSlot; ++slot) {
    auto ph = ph_list.find("ph_equip_cell_" + std::to_string(slot));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<BaseCell>();
    cell->SetIndex(slot);
    // The cell's own tip is off because OnClickSlot opens the tip itself, with the worn-slot
    // origin and the role parameter.
    cell->SetIsShowTips(false);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->SetSkinStyle(SlotSkin(slot));
    // The slot is captured by value, since the loop variable is gone by the time of a click.
    cell->SetClickCallBack([this, slot](BaseRender*) { OnClickSlot(slot); });
    cell->AddTo(page, kEquipGridZ);
    t.slots[slot] = std::move(cell);
  }
  // 2. The suit button and the tips text.
  XUI::AddClickEventListener(EquipWidget("btn_hua_shen_suit"), [this] { OnClickSuit(); }, true);
  if (auto* rich = dynamic_cast<RichText*>(EquipWidget("rich_hua_shen_equip_tips"))) {
    const C3b c = COLOR3B.COLOR_FFF7D8;
    // Without a Language instance the text is empty, and the widget is still parsed and centred.
    RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Text("HuaShen", "HuaShenEquiTips") : "",
                                kEquipTipFontSize, Color3B{c.r, c.g, c.b});
    XUI::RichTextSetCenter(rich);
  }
  // 3. The bag grid: 4 x 4 a page of the golden body's bag cells.
  const Rect bag = PlaceholderRect("ph_hua_shen_bag", Rect(480, 80, 320, 320));
  BaseGrid::CellsParam p;
  p.cell_count = kBagCells;
  p.col = kBagCols;
  p.row = kBagRows;
  // The cell size follows from the placeholder: the fallback rectangle of 320 x 320 over 4 columns
  // and 4 rows gives cells of 80 x 80.
  p.w = bag.size.width / kBagCols;
  p.h = bag.size.height / kBagRows;
  p.is_show_tips = false;
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<GoldenGridCell>(); };
  t.bag = std::make_unique<BaseGrid>();
  t.bag->CreateCells(p);
  t.bag->SetGridName(GRID_TYPE_BAG);
  t.bag->AddTo(page, bag.origin.x, bag.origin.y, kEquipGridZ);
  t.bag->SetDoubleClickCallBack([this](BaseRender* cell, int kind) {
    if (cell) OnClickBagCell(cell->GetIndex(), kind == CLICK_TYPE::DOUBLE);
  });
  XUI::AddClickEventListener(EquipWidget("btn_bag_prev"), [this] {
    // Pages count from 1, so on page 1 the maximum of 1 and 0 keeps the grid where it is.
    if (equip_.bag) equip_.bag->ChangeToPage(std::max(1, equip_.bag->GetCurPageIndex() - 1));
  });
  XUI::AddClickEventListener(EquipWidget("btn_bag_next"), [this] {
    // Bounded by the page count: on page 3 of 3 the minimum of 3 and 4 stays at 3.
    if (equip_.bag) equip_.bag->ChangeToPage(std::min(equip_.bag->GetPageCount(), equip_.bag->GetCurPageIndex() + 1));
  });
}

// The bag grid is redrawn only here, after each wear, take-off or full list: bag changes alone
// do not redraw it.
void HuaShenView::FlushEquipTab() {
  EquipTab& t = equip_;
  if (!t.bag) return;
  const HuaShenData* data = HuaShenData::Instance;
  // A slot without a worn record is cleared explicitly, otherwise a piece just taken off would
  // stay on show. With no HuaShenData every worn cell is cleared.
  for (auto& [slot, cell] : t.slots) {
    const HuaShenGridRecord* worn = data ? data->GetGridData(slot) : nullptr;
    if (worn) cell->SetData(worn->item);
    else cell->ClearData();
  }
  // The list is kept in equip_.bag_list, and the record pointers taken in the loop below point
  // into it. Without GoldenBodyData it is nullopt, and each bag cell is then cleared.
  t.bag_list = GoldenBodyData::Instance ? GoldenBodyData::Instance->GetBagbaseEquiList() : std::nullopt;
  for (int k = 0; k < t.bag->GetCellCount(); ++k) {
    auto* cell = dynamic_cast<BaseCell*>(t.bag->GetCell(k));
    if (!cell) continue;
    // The grid is walked from 0 while the list's keys start at 1: cell 0 takes key 1 and cell 4
    // takes key 5. A missing key and a null item both leave record null, which empties the cell.
    const ItemPtr* record = nullptr;
    if (t.bag_list)
      if (auto it = t.bag_list->find(k + 1); it != t.bag_list->end() && it->second) record = &it->second;
    if (record) cell->SetData(**record);
    else cell->ClearData();
  }
}

void HuaShenView::OnClickSlot(int slot) {
  BaseCell* cell = GetSlotCell(slot);
  if (!cell || !ItemTipService::Instance) return;
  const ItemRecord* record = cell->GetData().AsObject<ItemRecord>();
  // An item id of 0 counts as an empty slot, so no tip opens for it.
  if (!record || record->item_id == 0) return;
  // The origin tells the tip that the piece is worn; OnClickBagCell passes FROM_EQUIP_HUA_SHEN for
  // a piece still in the bag.
  ItemTipService::Instance->OpenItem(ViewValue::Object(*record), EquipTip::FROM_EQUIP_HUA_SHEN_XX, EquipTipParam(slot));
}

// A single click ends at the first test, so only a double click on a filled cell reaches the tip
// service. The double-click flag is passed on to OpenItem along with the bag origin.
void HuaShenView::OnClickBagCell(int cell_index, bool is_double_click) {
  if (!is_double_click || !equip_.bag || !ItemTipService::Instance) return;
  auto* cell = dynamic_cast<BaseCell*>(equip_.bag->GetCell(cell_index));
  const ItemRecord* record = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
  if (!record || record->item_id == 0) return;
  ItemTipService::Instance->OpenItem(ViewValue::Object(*record), EquipTip::FROM_EQUIP_HUA_SHEN, EquipTipParam(cell_index),
                                     is_double_click);
}

// The rule window's suit page reads what the count leaves: the suit level, the pieces counted
// per suit (that suit and the higher ones) and the suit of each slot's piece.
void HuaShenView::OnClickSuit() {
  HuaShenData* data = HuaShenData::Instance;
  if (!data || !ViewManager::Instance) return;
  // This must run before the getters below, since they read its results; moved after them, the
  // window would be given the previous count.
  data->SetSuitEquipCount();
  // Starts as an empty table so that "level_t" is a table even when GetSuitLevelList has nothing
  // to give.
  ViewValue levels = ViewValue::EmptyTable();
  if (const auto& list = data->GetSuitLevelList())
    for (const auto& [suit, count] : *list) levels.Set(static_cast<int64_t>(suit), ViewValue(count));
  ViewValue slots = ViewValue::EmptyTable();
  for (const auto& [slot, suit] : data->GetSuitIndexLevel()) slots.Set(static_cast<int64_t>(slot), ViewValue(suit));
  ViewValue value = ViewValue::Map({{"suit_level", data->GetSuitEquipLevel()}});
  value.Set(std::string("level_t"), std::move(levels));
  value.Set(std::string("index_t"), std::move(slots));
  ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::HuaShenEquipSuit, value);
}

void HuaShenView::ReleaseEquipTab() {
  // Dropping the grid also lifts the guard in InitEquipTab, so the next load builds the tab anew.
  equip_.bag.reset();
  equip_.slots.clear();
  equip_.bag_list.reset();
}
