// The stone panel: two equipment tabs (worn and bag), the list of stone equipment with the stones
// in their holes, the five holes and the large cell of the chosen equipment, and the strip of the
// bag's stones that fit it. A stone or a hole opens the item tip with the parameters of the
// inlay and take-off requests, {inlay_hole_index, equip_pos, equip_series}; the tip offers them
// while an equipment is chosen.
//
// No workshop tab shows it. A host window:
// - loads its layout (record 4 of equipment_panel_ui_cfg; the rows are record 6), calls
//   StoneInit with the layout root and its placeholders, and StoneDelete on release;
// - calls EquipmentData::InitStoneEquipList before the panel shows and on every bag or worn
//   change, then flushes the panel's tab (TabIndex::equipment_stone) with "stone_eq_change";
// - delivers the flushes of TabIndex::equipment_stone to StoneOnFlush.
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/stone_render.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Z order given to the hole cells, their captions, the large cell and both lists, so that they
// stand above layout children of a lower z.
constexpr int kWidgetZ = 100;
constexpr float kListGap = 10;
constexpr float kRowMargin = 2;
constexpr float kTabSpace = 15;
constexpr int kStoneRowRecord = 6;
constexpr float kCaptionH = 22, kCaptionFont = 16;

// Gives an empty string while no Language instance exists, so callers pass the result on without a
// check.
std::string EquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

// An empty entry becomes a placeholder instead of being dropped, which keeps positions equal to
// those of the source list. For {A, empty, B} the result has three elements and B stays third, so
// a callback's index still names the right row.
std::vector<ViewValue> Entries(const std::vector<EquipmentData::StoneEntry>& list) {
  std::vector<ViewValue> out;
  out.reserve(list.size());
  for (const EquipmentData::StoneEntry& e : list) out.push_back(e ? ViewValue::Object(*e) : StonePlaceholder());
  return out;
}

}  // namespace

// Both are defined here, where the cell, list and tab bar headers are included: destroying a
// unique_ptr member needs the complete type.
EquipmentView::StonePanel::StonePanel() = default;
EquipmentView::StonePanel::~StonePanel() = default;

// Null before StoneInit and after StoneDelete, since both leave no root to search. The root's own
// name is compared first, then the nodes below it.
Node* EquipmentView::StonePanelWidget(const std::string& name) const {
  Node* root = stone_panel_.root.get();
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  return root->findDescendantByName(name);
}

void EquipmentView::StoneInit(Node* root, const XuiPhList& ph) {
  StonePanel& p = stone_panel_;
  if (!root) {
    ErrorLog("[EquipmentView] the stone panel has no layout");
    return;
  }
  BaseCell::RegisterItemType<ItemRecord>();
  // Root and placeholders are stored before the creators run, because those take no arguments and
  // read both from stone_panel_.
  p.root = NodeRef(root);
  p.ph = ph;
  // 1.
  p.cur_stone_index = 1;
  // 2. - 5.
  CreateStoneCells();
  // Both lists have to exist before CreateStoneEquipTab, which ends with a refill; that refill
  // skips a list that is still null.
  CreateStonelist();
  CreateBsEquiplist();
  CreateStoneEquipTab();
  // 6.
  XUI::AddClickEventListener(StonePanelWidget("btn_bs_tips"), [this] { OnClickBsTipHandler(); }, true);
}

void EquipmentView::CreateStoneCells() {
  StonePanel& p = stone_panel_;
  Node* root = p.root.get();
  std::vector<std::string> captions;
  if (Language::Instance) captions = Language::Instance->List("Equipment", "StoneSlotTxt");
  // The hole cells are made anew.
  p.stone_cell_list.clear();
  for (int hole = 1; hole <= EquipmentData::kStoneKinds; ++hole) {
    auto ph = p.ph.find("ph_bscell_" + std::to_string(hole));
    // A hole without a placeholder gets no cell, so the map can hold fewer than kStoneKinds
    // entries and is keyed by hole number, not by position.
    if (ph == p.ph.end()) continue;
    const Rect r = ph->second;
    auto cell = std::make_unique<BaseCell>();
    // SelectEquipStoneCallBack reads this number back through GetIndex and sends it as
    // inlay_hole_index, so it must be the 1-based hole.
    cell->SetIndex(hole);
    // The click callback set below opens the tip with the inlay parameters, so the cell's own tip
    // is turned off.
    cell->SetIsShowTips(false);
    // Centres the cell in its placeholder on both axes: a cell 80 wide in a placeholder 100 wide
    // at x 40 lands at 40 + (100 - 80) / 2 = 50.
    cell->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
    cell->AddTo(root, kWidgetZ);
    // Holes count from 1 and captions from 0, so hole 3 takes captions[2]. A text list that is too
    // short leaves the later holes without a caption.
    if (static_cast<size_t>(hole) <= captions.size()) {
      // With y at -22 and a height of 22 the caption's box ends at the cell's edge and does not
      // cover the stone's icon.
      auto desc = XUI::CreateText(0, -kCaptionH, BaseCell::kSize, kCaptionH, TextHAlign::Center,
                                  captions[static_cast<size_t>(hole - 1)], kCaptionFont);
      desc->setName("cell_desc");
      if (Layout* v = cell->GetView()) v->addChild(std::move(desc), kWidgetZ);
    }
    cell->SetClickCallBack([this](BaseRender* c) { SelectEquipStoneCallBack(c); });
    p.stone_cell_list[hole] = std::move(cell);
  }
  // Unlike the hole cells, the large cell is kept if it already exists; StoneDelete resets it so
  // that the next set-up builds it under the new root.
  if (!p.cur_bs_cell) {
    auto ph = p.ph.find("ph_bsequip_select");
    if (ph != p.ph.end()) {
      const Rect r = ph->second;
      p.cur_bs_cell = std::make_unique<BaseCell>();
      p.cur_bs_cell->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2,
                                 r.origin.y + (r.size.height - BaseCell::kSize) / 2);
      p.cur_bs_cell->AddTo(root, kWidgetZ);
      p.cur_bs_cell->SetCellBg(ResPath::GetCommon("cell_101"));
    }
  }
}

void EquipmentView::CreateStonelist() {
  StonePanel& p = stone_panel_;
  // Made once per set-up. Without its placeholder the list stays null, which is why the users of
  // stone_list test it first.
  if (p.stone_list) return;
  auto ph = p.ph.find("ph_bs_list");
  if (ph == p.ph.end()) return;
  const Rect r = ph->second;
  auto cell_ph = p.ph.find("ph_bs_bag_cell");
  const Size cell_size = cell_ph != p.ph.end() ? cell_ph->second.size : Size(BaseCell::kSize, BaseCell::kSize);
  // The factory captures the size by value because the list may call it long after this function
  // has returned.
  p.stone_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                  [cell_size] {
                                    auto cell = std::make_unique<StoneBagCell>();
                                    cell->SetContentSize(cell_size);
                                    return cell;
                                  });
  p.stone_list->SetItemsInterval(kListGap);
  p.stone_list->SetSelectCallBack([this](BaseRender* cell, int index) { SelectStoneItemCallBack(cell, index); });
  p.stone_list->AddTo(p.root.get(), kWidgetZ);
}

void EquipmentView::CreateBsEquiplist() {
  StonePanel& p = stone_panel_;
  if (p.bs_equip_list) return;
  auto ph = p.ph.find("ph_bsequip_list");
  if (ph == p.ph.end()) return;
  const Rect r = ph->second;
  const LayoutTablePtr table = UiLayoutTables::Get("equipment_panel_ui_cfg");
  // Stays null when the table cannot be had, and the list is then created without a row record.
  const LayoutRecord* row = table ? table->Get(kStoneRowRecord) : nullptr;
  p.bs_equip_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                     [] { return std::make_unique<BsEquipRander>(); }, row);
  p.bs_equip_list->SetItemsInterval(kListGap);
  p.bs_equip_list->SetMargin(kRowMargin);
  p.bs_equip_list->SetSelectCallBack([this](BaseRender* r2, int index) { SelectBsEquipItemCallBack(r2, index); });
  p.bs_equip_list->AddTo(p.root.get(), kWidgetZ);
}

void EquipmentView::CreateStoneEquipTab() {
  StonePanel& p = stone_panel_;
  if (!p.stone_eq_tabbar) {
    Node* holder = StonePanelWidget("layout_stone_tabbar");
    // Without the holder node the tab bar hangs on the panel root.
    if (!holder) holder = p.root.get();
    std::vector<std::string> names;
    if (Language::Instance) names = Language::Instance->List("Equipment", "StoneTab");
    p.stone_eq_tabbar = std::make_unique<Tabbar>();
    p.stone_eq_tabbar->CreateWithNameList(holder, 0, 0, [this](int index) { StoneEquipChangeIndex(index); }, names,
                                          false, ResPath::GetCommon("toggle_104"));
    p.stone_eq_tabbar->SetSpaceInterval(kTabSpace);
  }
  // Set before the refill so that StoneEquipChangeIndex(1) sees no change of tab and leaves
  // cur_stone_index alone.
  p.stone_eq_index = 1;
  p.stone_eq_tabbar->ChangeToIndex(1);
  // Called directly so that the set-up always fills the lists, whether or not ChangeToIndex runs
  // the tab callback.
  StoneEquipChangeIndex(1);
}

void EquipmentView::StoneEquipChangeIndex(int index) {
  StonePanel& p = stone_panel_;
  // Compared before the new index is stored. Going from row 4 of the worn tab to the bag tab
  // starts at row 1, while a repeated call for the same tab keeps row 4.
  if (index != p.stone_eq_index) p.cur_stone_index = 1;
  p.stone_eq_index = index;
  // The refill of the panel's own flush key, run at once rather than waiting on the host's delivery.
  StoneOnFlush({{"stone_eq_change", ViewValue()}});
}

// "all" redraws the chosen equipment from the panel's own copy; "stone_eq_change" refills the
// lists from EquipmentData. With both keys the redraw comes first. Without a root the call does
// nothing, so a flush that arrives after StoneDelete is harmless.
void EquipmentView::StoneOnFlush(const XuiFlushParam& param_t) {
  StonePanel& p = stone_panel_;
  if (!p.root) return;
  if (param_t.count("all")) FlushCurStoneView();
  if (!param_t.count("stone_eq_change") || !EquipmentData::Instance) return;
  // Refill.
  const int old_count = p.bs_equip_list ? p.bs_equip_list->GetCount() : 0;
  const EquipmentData& m = *EquipmentData::Instance;
  const std::vector<EquipmentData::StoneEntry>& list = p.stone_eq_index == 1 ? m.GetStoneRoleEquip() : m.GetStoneBagEquip();
  if (p.bs_equip_list) {
    // The data goes in before the selection, because SelectIndex must find its row in the new
    // list. The range test compares with that new list: of three entries, index 3 is selected and
    // index 4 is not.
    p.bs_equip_list->SetDataList(Entries(list));
    if (p.cur_stone_index >= 1 && p.cur_stone_index <= static_cast<int>(list.size()))
      p.bs_equip_list->SelectIndex(p.cur_stone_index);
  }
  // The strip is refilled here as well, since the bag's stones can change while the chosen
  // equipment stays the same.
  FlushStoneStrip();
  // The scroll position is kept when the row count is unchanged, so a stone going in or out does
  // not throw the player back to the top.
  if (p.bs_equip_list && p.bs_equip_list->GetCount() != old_count) p.bs_equip_list->JumpToTop();
}

void EquipmentView::FlushStoneStrip() {
  StonePanel& p = stone_panel_;
  if (!p.stone_list || !EquipmentData::Instance) return;
  // The strip is asked for by item id; with no equipment chosen the request carries no id.
  const std::optional<int> id = p.cur_stone_equip ? std::optional<int>(p.cur_stone_equip->item_id) : std::nullopt;
  p.stone_list->SetDataList(Entries(EquipmentData::Instance->GetBagStoneList(id)));
}

// Rows count from 1. A placeholder row or an index outside the list clears the choice, and the
// redraw that follows then empties the large cell and the holes.
void EquipmentView::SelectBsEquipItemCallBack(BaseRender*, int index) {
  StonePanel& p = stone_panel_;
  const ItemRecord* record = nullptr;
  if (p.bs_equip_list && index >= 1 && index <= p.bs_equip_list->GetCount()) {
    const ViewValue& v = p.bs_equip_list->GetDataList()[static_cast<size_t>(index - 1)];
    if (!IsStonePlaceholder(v)) record = v.AsObject<ItemRecord>();
  }
  // The record is copied because the pointer leads into the list's data, which the next
  // SetDataList replaces.
  p.cur_stone_equip = record ? std::optional<ItemRecord>(*record) : std::nullopt;
  p.cur_stone_index = index;
  FlushCurStoneView();
}

void EquipmentView::FlushCurStoneView() {
  StonePanel& p = stone_panel_;
  if (!p.root) return;
  if (p.cur_bs_cell) {
    if (p.cur_stone_equip) p.cur_bs_cell->SetData(*p.cur_stone_equip);
    else p.cur_bs_cell->ClearData();
  }
  for (auto& [hole, cell] : p.stone_cell_list) {
    // With no equipment, or no stone in this hole, the result is empty and the cell is cleared, so
    // stones of the previous choice do not linger.
    const std::optional<int> stone =
        p.cur_stone_equip ? EquipmentData::GetHoleStone(*p.cur_stone_equip, hole) : std::nullopt;
    if (!stone) {
      cell->ClearData();
      continue;
    }
    // A hole yields just a stone id, so a record of one bound stone is built for display.
    // SelectEquipStoneCallBack later hands this same data to the tip.
    ItemRecord shown;
    shown.item_id = *stone;
    shown.num = 1;
    shown.is_bind = 1;
    cell->SetData(shown);
  }
  FlushStoneStrip();
}

ViewValue EquipmentView::StoneTipParam(int hole) const {
  const StonePanel& p = stone_panel_;
  // The tab index is shifted to start from 0: worn is 0 and bag is 1. Hole 3 of a worn piece with
  // series 7 gives {3, 0, 7}; with nothing chosen the series is 0.
  return ViewValue::Map({{"inlay_hole_index", ViewValue(static_cast<int64_t>(hole))},
                         {"equip_pos", ViewValue(static_cast<int64_t>(p.stone_eq_index - 1))},
                         {"equip_series", ViewValue(p.cur_stone_equip ? p.cur_stone_equip->series : int64_t{0})}});
}

void EquipmentView::SelectStoneItemCallBack(BaseRender*, int index) {
  StonePanel& p = stone_panel_;
  if (!p.stone_list || index < 1 || index > p.stone_list->GetCount() || !ItemTipService::Instance) return;
  const ViewValue& v = p.stone_list->GetDataList()[static_cast<size_t>(index - 1)];
  const ItemRecord* stone = IsStonePlaceholder(v) ? nullptr : v.AsObject<ItemRecord>();
  if (!stone) return;
  // The hole comes from the stone itself: the first value of GetStoneSlot, not the position in the
  // strip.
  ItemTipService::Instance->OpenItem(v, EquipTip::FROME_BAG_STONE, StoneTipParam(EquipmentData::GetStoneSlot(stone->item_id).first));
}

void EquipmentView::SelectEquipStoneCallBack(BaseRender* cell) {
  if (!cell || !ItemTipService::Instance) return;
  auto* c = dynamic_cast<BaseCell*>(cell);
  // An empty hole has no positive item id, so clicking it opens nothing.
  if (!c || c->GetCellItem().item_id <= 0) return;
  const int hole = cell->GetIndex();
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROME_EQUIP_STONE, StoneTipParam(hole));
}

void EquipmentView::OnClickBsTipHandler() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(EquipmentText("StoneDetail"), EquipmentText("StoneTitle"));
}

// Every pointer is reset, since the creators skip whatever still exists and would otherwise keep
// widgets of the old layout. The root goes after the widgets that were added to it.
void EquipmentView::StoneDelete() {
  StonePanel& p = stone_panel_;
  p.stone_cell_list.clear();
  p.stone_eq_tabbar.reset();
  p.cur_bs_cell.reset();
  p.stone_list.reset();
  p.bs_equip_list.reset();
  p.root = NodeRef();
  p.ph.clear();
}
