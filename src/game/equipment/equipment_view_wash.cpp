// The wash panel: the worn and bag pages with their grids, the selected equipment with its
// current lines and the line choice of the higher stone, the new lines of a wash result with
// their marks, the wash, wash-again and accept buttons, the two stones with their costs, the gold
// tick and the rules. No workshop tab shows it: a host window loads its layout, hands the layout
// root and its placeholders to the set-up, delivers the panel's flushes and calls the release.
// The workshop frame runs its guard on every tab show and its pending test on closing.
//
// The guard asks whenever the pending list holds a line, as the grids' select guard does. Both
// answers act on the panel's equipment, else on the pending state's own equipment, so that a
// decision can always be made and the question does not come back at every tab show. Taking the
// values (OK) and giving them up (cancel, or closing the alert) both empty the pending list.
//
// The rows of the line lists share their widget names, which one layout record cannot hold, so
// the panel makes each row's label (and mark) inside the row the layout ships.
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/appraisal_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/equipment/appraisal_render.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/equipment/equipment_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kSlotCount = 11;  // worn slots 0 .. 10
constexpr int kLines = EQUIP_WASH_ATTR_COUNT;
constexpr int kPrimaryLines = 3;  // a primary-stone wash shows lines 1 .. 3
constexpr int kWashWidgetZ = 100;
constexpr int kBagColumns = 2;
constexpr float kBagRowH = 75;
constexpr float kCostFont = 18, kLineFont = 18;
constexpr const char* kNoSelectionNotice = "请选择需要洗练的装备";

std::string WashEquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

// The cast of a null node, or of a node that is not rich text, gives null and the call does
// nothing, so callers can pass a lookup result unchecked.
void SetRich(Node* node, const std::string& text, float size) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size);
}

// Ignores null, so a layout that lacks an optional widget does not stop the panel.
void Show(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// Points at the record held by EquipData; a caller that needs it beyond the current call copies
// it.
const ItemRecord* WornAt(int slot) { return EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr; }

// The row's child of that name, made once as a rich text over the row (or an image for a mark).
Node* RowRich(Node* row, const char* name) {
  if (!row) return nullptr;
  // The existing child is reused, so repeated refreshes replace the text instead of stacking new
  // labels on the row.
  if (Node* n = row->getChildByName(name)) return n;
  const Size s = row->getContentSize();
  auto rich = XUI::CreateRichText(0, 0, s.width, s.height);
  rich->setName(name);
  return row->addChild(std::move(rich), 1);
}

Node* RowMark(Node* row) {
  if (!row) return nullptr;
  if (Node* n = row->getChildByName("img_flag")) return n;
  const Size s = row->getContentSize();
  // Placed a row height in from the right end: in a row 200 by 24 the mark starts at x 176. It is
  // created hidden, and its z of 2 puts it over the text, which has 1.
  auto mark = XUI::CreateImageView(s.width - s.height, 0, ResPath::GetCommon("0034"));
  mark->setName("img_flag");
  mark->setVisible(false);
  return row->addChild(std::move(mark), 2);
}

// Gives 0 while the appraisal configuration is not loaded. The result is kept in SelectStone and
// sent with each wash request.
int StoneIndex(bool higher) {
  if (!AppraisalEquipCfg || !AppraisalEquipCfg->AppraisalItemType) return 0;
  return higher ? AppraisalEquipCfg->AppraisalItemType->seniorApprIndex
                : AppraisalEquipCfg->AppraisalItemType->elementaryApprIndex;
}

}  // namespace

EquipmentView::WashPanel::WashPanel() = default;
EquipmentView::WashPanel::~WashPanel() = default;

// Null without a root; otherwise the root itself is tried before its descendants. Show and SetRich
// accept that null.
Node* EquipmentView::WashWidget(const std::string& name) const {
  Node* root = wash_.root.get();
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  return root->findDescendantByName(name);
}

// ---------------------------------------------------------------------------------- set-up

void EquipmentView::InitWash(Node* root, const XuiPhList& ph) {
  WashPanel& p = wash_;
  if (!root) {
    ErrorLog("[EquipmentView] the wash panel has no layout");
    return;
  }
  BaseCell::RegisterItemType<ItemRecord>();
  // Stored first, because WashWidget and all the update methods below read the root and the
  // placeholders from wash_.
  p.root = NodeRef(root);
  p.ph = ph;
  // 1. The line choice and the bag page start hidden.
  Show(WashWidget("layout_cur_attr_radio"), false);
  Show(WashWidget("layout_bag"), false);
  // 2. Line 1, the primary stone, no gold, nothing selected.
  p.cur_attr_select_index = 1;
  p.isPrimary = true;
  p.isHigher = false;
  p.SelectStone = StoneIndex(false);
  Show(WashWidget("img_primary"), true);
  Show(WashWidget("img_higher"), false);
  p.useCost = 0;
  p.isCost = false;
  Show(WashWidget("img_cost"), false);
  p.cur_wash_equip_data.reset();
  // 3. Buttons.
  XUI::AddClickEventListener(WashWidget("btn_sophistication"), [this] { OnClickSophistication(); }, true);
  // btn_wash and btn_continue_wash are shown in turn by UpdateEquipWashAttrList. Both send the
  // same request; btn_wash also gives a notice when nothing is selected.
  XUI::AddClickEventListener(WashWidget("btn_wash"), [this] { OnClickWash(); });
  XUI::AddClickEventListener(WashWidget("btn_continue_wash"), [this] { OnClickContinueWash(); });
  XUI::AddClickEventListener(WashWidget("btn_change"), [this] { OnClickChange(); });
  XUI::AddClickEventListener(WashWidget("btn_primary"), [this] { OnClickPrimaryStone(); });
  XUI::AddClickEventListener(WashWidget("btn_higher"), [this] { OnClickHigherStone(); });
  XUI::AddClickEventListener(WashWidget("btn_cost"), [this] { OnClickCostYB(); });
  // 4. The page tabs.
  InitTabbar();
  // 5. Everything drawn once.
  UpdateWashCell();
  UpdateWashList();
  UpdateCurAttrList();
  UpdateEquipWashAttrList();
  FlushCostConsume();
}

void EquipmentView::InitTabbar() {
  WashPanel& p = wash_;
  Node* holder = WashWidget("layout_sophistication");
  // An existing bar is kept, so a second set-up without a release does not add another one.
  if (p.WashTabbar || !holder) return;
  std::vector<std::string> names;
  if (Language::Instance) names = Language::Instance->List("Equipment", "StoneTab");
  p.WashTabbar = std::make_unique<Tabbar>();
  // A row on image 097, titles at the bar's font 20, no gap; the first tab is the worn page.
  p.WashTabbar->CreateWithNameList(holder, 0, 0, [this](int index) { ChangeWashIndex(index); }, names, false,
                                   ResPath::GetCommon("097"));
  // Ties the tab positions to the TabIndex values that ChangeWashIndex compares with, so it comes
  // before ChangeToIndex is given such a value.
  p.WashTabbar->SetTabIndexes({TabIndex::washstone_body, TabIndex::washstone_bag});
  p.WashTabbar->SetSpaceInterval(0);
  p.WashTabbar->ChangeToIndex(TabIndex::washstone_body);
}

// The page is filled before it is shown, and the first filling also creates its grid. An index
// that is neither page changes nothing.
void EquipmentView::ChangeWashIndex(int index) {
  if (index == TabIndex::washstone_body) {
    UpdateWashList();
    Show(WashWidget("layout_right"), true);
    Show(WashWidget("layout_bag"), false);
  } else if (index == TabIndex::washstone_bag) {
    UpdateBagGrid();
    Show(WashWidget("layout_bag"), true);
    Show(WashWidget("layout_right"), false);
  }
}

// "all" redraws the grids, the selection and the lines but not the stone costs. "wash_bag_change"
// leaves the grids alone and redraws the selection, the lines and the costs.
void EquipmentView::FlushWash(const XuiFlushParam& param_t) {
  if (!wash_.root) return;
  if (param_t.count("all")) {
    UpdateWashList();
    UpdateBagGrid();
    UpdateWashCell();
    UpdateCurAttrList();
    UpdateEquipWashAttrList();
  }
  if (param_t.count("wash_bag_change")) {
    if (EquipmentData::Instance) {
      // The panel works on a copy of the selected record, so a washed piece has to be copied in
      // again. The series must match; a result for another piece leaves the selection as it is.
      const std::optional<ItemRecord>& washed = EquipmentData::Instance->GetTempItemSeries();
      if (washed && wash_.cur_wash_equip_data && washed->series == wash_.cur_wash_equip_data->series)
        wash_.cur_wash_equip_data = *washed;
    }
    // Runs before the line updates because it may replace the selected copy with the worn record,
    // and both line updates read that copy.
    UpdateWashCell();
    UpdateCurAttrList();
    UpdateEquipWashAttrList();
    FlushCostConsume();
  }
}

void EquipmentView::ReleaseWash() {
  WashPanel& p = wash_;
  p.wash_list.reset();
  // Cleared together with the grid, because UpdateWashList appends to it when it makes a new one.
  // Left as it was, 11 slots would grow to 22 and the extra cell numbers would point at no
  // placeholder.
  p.wash_slots.clear();
  p.bag_grid.reset();
  p.cur_wash_equip.reset();
  p.WashTabbar.reset();
  // The line toggles stand in the host's layout: a later set-up on it makes them afresh.
  if (p.attr_ball_radio)
    for (const RadioButton::Toggle& t : p.attr_ball_radio->GetToggleList())
      if (Node* v = t.view.get()) v->removeFromParent();
  // Dropped only after the toggle views have left the holder, since they are reached through its
  // toggle list.
  p.attr_ball_radio.reset();
  // The alert's callbacks capture this window, so it is deleted with the panel and built again at
  // the next question.
  if (addAlert) {
    addAlert->DeleteMe();
    addAlert.reset();
  }
  p.root = NodeRef();
  p.ph.clear();
  p.cur_attr_select_index = 1;
  p.useCost = 0;
  p.isCost = false;
  p.isPrimary = true;
  p.isHigher = false;
  p.cur_wash_equip_data.reset();
}

// ---------------------------------------------------------------------------------- grids

void EquipmentView::UpdateWashList() {
  // The grid is made on the first call and only refilled later. wash_slots is built beside it and
  // turns a grid cell number into a worn slot.
  WashPanel& p = wash_;
  Node* page = WashWidget("layout_right");
  if (!page) return;
  if (!p.wash_list) {
    std::vector<Vec2> places;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // Placeholder names count from 1, so slot 0 uses ph_equipment_1 and slot 10 uses
      // ph_equipment_11. A missing one is skipped and later cells move up: without ph_equipment_3,
      // cell 2 stands for slot 3. Hence the look-up through wash_slots.
      auto ph = p.ph.find("ph_equipment_" + std::to_string(slot + 1));
      if (ph == p.ph.end()) continue;
      places.push_back(ph->second.origin);
      p.wash_slots.push_back(slot);
    }
    const Size s = page->getContentSize();
    p.wash_list = std::make_unique<BaseGrid>();
    p.wash_list->CreateCellsByPos(s.width, s.height, places, [] { return std::make_unique<WashListRender>(); });
    p.wash_list->SetGridName("equip");
    p.wash_list->AddTo(page, 0, 0, kWashWidgetZ);
    for (size_t k = 0; k < p.wash_slots.size(); ++k)
      if (auto* cell = dynamic_cast<BaseCell*>(p.wash_list->GetCell(static_cast<int>(k))))
        SetWashGridStyleList(*cell, p.wash_slots[k]);
    // Slot 0 shows selected; the panel's selection stays none until a click.
    p.wash_list->SelectCellByIndex(0);
    // While a wash result is pending the guard returns false and opens the alert.
    p.wash_list->SetSelectGuard([this] { return isCanContinueSelect(); });
    p.wash_list->SetSelectCallBack([this](BaseRender* cell, int) { SelectWashCellCallBack(cell); });
  }
  // Keyed by grid cell, not by slot. An empty slot gets no entry, so the pieces after it keep
  // their places.
  std::map<int, ViewValue> worn;
  for (size_t k = 0; k < p.wash_slots.size(); ++k)
    if (const ItemRecord* r = WornAt(p.wash_slots[k])) worn[static_cast<int>(k)] = ViewValue::Object(*r);
  p.wash_list->SetDataList(worn);
}

// Can be called again on the same cell: the background is simply set once more, and the silhouette
// is added only if no child bears its name.
void EquipmentView::SetWashGridStyleList(BaseCell& cell, int slot) {
  cell.SetCellBg(ResPath::GetCommon("006"));
  if (Layout* v = cell.GetView(); v && !v->getChildByName("img_equip_ta")) {
    // The slot's silhouette stands in the middle of the cell.
    const Size size = v->getContentSize();
    auto ta = XUI::CreateImageView(size.width / 2, size.height / 2,
                                   ResPath::GetFEquipment("equip_ta_" + std::to_string(slot)));
    // The position then refers to the image's middle, so half the cell's size centres a silhouette
    // of any size.
    ta->setAnchorPoint({0.5f, 0.5f});
    ta->setName("img_equip_ta");
    v->addChild(std::move(ta), 1);
  }
}

void EquipmentView::UpdateBagGrid() {
  WashPanel& p = wash_;
  Node* page = WashWidget("layout_bag");
  if (!page) return;
  if (!p.bag_grid) {
    auto ph = p.ph.find("ph_bag_list");
    if (ph == p.ph.end()) return;
    const Rect r = ph->second;
    // Two equal columns: a placeholder 400 wide gives cells of 200. The factory captures the width
    // by value because the grid calls it later.
    const float cell_w = r.size.width / kBagColumns;
    p.bag_grid = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kBagColumns, [cell_w] {
      auto cell = std::make_unique<WashListRender>();
      cell->SetContentSize(Size(cell_w, kBagRowH));
      return cell;
    });
    // The same guard as on the worn grid, so a pending result cannot be passed by through a change
    // of page.
    p.bag_grid->SetSelectGuard([this] { return isCanContinueSelect(); });
    p.bag_grid->SetSelectCallBack([this](BaseRender* cell, int) { SelectCellCallBack(cell); });
    p.bag_grid->AddTo(page, kWashWidgetZ);
  }
  // Empty entries are dropped. That is fine here, because SelectCellCallBack takes the record from
  // the cell itself and needs no position.
  std::vector<ViewValue> list;
  for (const auto& item : EquipmentData::GetCanWashEquipList())
    if (item) list.push_back(ViewValue::Object(*item));
  p.bag_grid->SetDataList(std::move(list));
  // Each refill returns to the top, so opening the bag page starts at its first row.
  p.bag_grid->JumpToTop();
}

void EquipmentView::SelectWashCellCallBack(BaseRender* cell) {
  if (!cell) return;
  WashPanel& p = wash_;
  // Worn cells count from 0, unlike the rows of a list view, and index wash_slots directly. The
  // record is read afresh from EquipData instead of from the cell's data.
  const int k = cell->GetIndex();
  const ItemRecord* r = k >= 0 && k < static_cast<int>(p.wash_slots.size()) ? WornAt(p.wash_slots[static_cast<size_t>(k)]) : nullptr;
  // The selection is a copy of the record. Clicking an empty slot clears it, so the cell and lines
  // below are drawn empty.
  if (r) p.cur_wash_equip_data = *r;
  else p.cur_wash_equip_data.reset();
  UpdateWashCell();
  UpdateCurAttrList();
  UpdateEquipWashAttrList();
}

void EquipmentView::SelectCellCallBack(BaseRender* cell) {
  if (!cell) return;
  const ItemRecord* r = cell->GetData().AsObject<ItemRecord>();
  // A bag cell without a record keeps the present selection, whereas an empty worn slot clears it.
  if (!r) return;
  wash_.cur_wash_equip_data = *r;
  UpdateWashCell();
  UpdateCurAttrList();
  UpdateWashList();
}

void EquipmentView::UpdateWashCell() {
  WashPanel& p = wash_;
  Node* page = WashWidget("layout_select");
  if (!page) return;
  // Created on the first call that finds the placeholder and styled once; later calls only change
  // its data.
  if (!p.cur_wash_equip) {
    auto ph = p.ph.find("ph_select");
    if (ph == p.ph.end()) return;
    p.cur_wash_equip = std::make_unique<WashListRender>();
    p.cur_wash_equip->SetPosition(ph->second.origin.x, ph->second.origin.y);
    p.cur_wash_equip->AddTo(page, kWashWidgetZ);
    SetWashGridStyleCell();
  }
  // A worn piece is drawn as it is worn now.
  if (p.cur_wash_equip_data && p.cur_wash_equip_data->series != 0 && EquipData::Instance)
    if (const ItemRecord* worn = EquipData::Instance->GetEquipBySeries(p.cur_wash_equip_data->series))
      p.cur_wash_equip_data = *worn;
  // By now a worn piece has been replaced by its current record, while a bag piece keeps the copy
  // taken at selection. Callers that also redraw lines do so after this method, so that lines and
  // cell show the same record.
  if (p.cur_wash_equip_data) p.cur_wash_equip->SetData(*p.cur_wash_equip_data);
  else p.cur_wash_equip->ClearData();
}

void EquipmentView::SetWashGridStyleCell() {
  // The large cell keeps the silhouette of slot 1 whichever piece is selected.
  if (wash_.cur_wash_equip) SetWashGridStyleList(*wash_.cur_wash_equip, 1);
}

// ---------------------------------------------------------------------------------- lines

std::array<int64_t, 4> EquipmentView::GetWashAttrList() const {
  // Starts as zeros, and 0 means that the line is absent. Line n is stored at n - 1, so kLines
  // must not exceed the array's four places.
  std::array<int64_t, 4> out{};
  if (!wash_.cur_wash_equip_data) return out;
  for (int line = 1; line <= kLines; ++line) {
    // A word packs a line's type and value; GetAppraisalAttrByNumberVal takes it apart. Negative
    // results are stored as 0, so callers only test for non-zero.
    const int64_t w = EquipmentData::GetAppraisalValByIndex(&*wash_.cur_wash_equip_data, line);
    out[static_cast<size_t>(line - 1)] = w > 0 ? w : 0;
  }
  return out;
}

void EquipmentView::UpdateCurAttrList() {
  WashPanel& p = wash_;
  // 1. The line choice, made once.
  if (Node* holder = WashWidget("layout_cur_attr_radio"); holder && !p.attr_ball_radio) {
    p.attr_ball_radio = std::make_unique<RadioButton>();
    for (int line = 1; line <= kLines; ++line) {
      auto ph = p.ph.find("ph_toggle_" + std::to_string(line));
      if (ph == p.ph.end()) continue;
      const Rect r = ph->second;
      auto btn = XUI::CreateButton(r.origin.x, r.origin.y, r.size.width, r.size.height, "", ResPath::GetCommon("023"));
      btn->setName("toggle_line_" + std::to_string(line));
      // addChild hands back a plain pointer and the holder owns the button. Dropping the radio
      // group therefore does not remove it, and ReleaseWash detaches the views itself.
      auto* b = static_cast<Button*>(holder->addChild(std::move(btn), kWashWidgetZ));
      p.attr_ball_radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("023"), ResPath::GetCommon("024"));
    }
    p.attr_ball_radio->SetSelectCallBack([this](int line) { SelectCurAttrRadioHandler(line); });
    // Selects the line already in force, so the handler sees no change and asks nothing.
    p.attr_ball_radio->ChangeToIndex(p.cur_attr_select_index);
  }
  // 2. and 3. The selection's lines.
  const std::array<int64_t, 4> words = GetWashAttrList();
  Node* none = WashWidget("img_not_wash");
  // Shown first and hidden by the first line with a word, so it stays visible exactly when no line
  // drawn below has one.
  Show(none, true);
  for (int line = 1; line <= kLines; ++line) {
    Node* row = WashWidget("layout_cur_attr_txt_" + std::to_string(line));
    if (!row) break;
    const int64_t w = words[static_cast<size_t>(line - 1)];
    // A line can be chosen only if the equipment has it.
    if (p.attr_ball_radio) p.attr_ball_radio->SetToggleVisible(line, w != 0);
    std::string text;
    if (w != 0) {
      Show(none, false);
      const EquipmentData::AppraisalWord a = EquipmentData::GetAppraisalAttrByNumberVal(w);
      text = EquipmentData::GetAttrContentByParam(a.type, a.value);
    }
    // An absent line writes an empty text, which removes what the previously selected piece left
    // in the row.
    SetRich(RowRich(row, "lbl_exp_2"), text, kLineFont);
  }
}

// Draws each pending line against the line of the same number on the selected piece, then sets the
// three buttons by whether a positive pending value was drawn into a row.
void EquipmentView::UpdateEquipWashAttrList() {
  WashPanel& p = wash_;
  if (!p.root) return;
  const std::array<int64_t, 4> old_words = GetWashAttrList();
  const std::map<int, int64_t> pending =
      EquipmentData::Instance ? EquipmentData::Instance->GetTempAppraisalAttrVal() : std::map<int, int64_t>{};
  bool any = false;
  for (int line = 1; line <= kLines; ++line) {
    Node* row = WashWidget("layout_alone_wash_attr_" + std::to_string(line));
    if (!row) continue;
    auto it = pending.find(line);
    // No entry, or a value of 0 or less, hides the row, its mark and its text together.
    if (it == pending.end() || it->second <= 0) {
      row->setVisible(false);
      continue;
    }
    const EquipmentData::AppraisalWord now = EquipmentData::GetAppraisalAttrByNumberVal(it->second);
    const EquipmentData::AppraisalWord old =
        EquipmentData::GetAppraisalAttrByNumberVal(old_words[static_cast<size_t>(line - 1)]);
    Node* mark = RowMark(row);
    // Old 30 and new 45 load 0034; old 45 and new 30 load 0035. With equal values the image is
    // left alone, since the mark is hidden just below.
    if (auto* img = dynamic_cast<ImageView*>(mark); img && old.value != now.value)
      img->loadTexture(ResPath::GetCommon(old.value > now.value ? "0035" : "0034"));
    Show(mark, old.value != now.value);
    std::string text = EquipmentData::GetAttrContentByParam(now.type, now.value);
    if (EquipmentData::GetIsMaxValue(line, now.type, now.value)) text += WashEquipmentText("Max");
    SetRich(RowRich(row, "lbl_appr_attr"), text, kLineFont);
    // Set for a row that the stone choice hides as well, because the result still waits for a
    // decision.
    any = true;
    // With the higher stone only the chosen line shows: choice 4 shows row 4 alone. With the
    // primary stone rows 1 to 3 show and the choice plays no part.
    row->setVisible(p.isHigher ? line == p.cur_attr_select_index : line <= kPrimaryLines);
  }
  // The first wash gives way to accept and wash again while a result waits. IsInWashingView takes
  // its answer from btn_change, so this visibility is also state.
  Show(WashWidget("btn_wash"), !any);
  Show(WashWidget("btn_change"), any);
  Show(WashWidget("btn_continue_wash"), any);
}

bool EquipmentView::IsInWashingView() const {
  Node* accept = WashWidget("btn_change");
  return accept && accept->isVisible();
}

void EquipmentView::SelectCurAttrRadioHandler(int line) {
  // Asks only on a real change. The answer is not waited for, and the new line is stored whatever
  // it turns out to be.
  if (line != wash_.cur_attr_select_index) (void)isCanContinueSelect();
  wash_.cur_attr_select_index = line;
}

// ---------------------------------------------------------------------------------- buttons

void EquipmentView::SendWash() {
  const WashPanel& p = wash_;
  // Nothing is sent without a selection, which lets OnClickContinueWash call this directly.
  if (!p.cur_wash_equip_data) return;
  // The request carries the stone's index, the chosen line, the gold flag as 0 or 1, and the
  // piece's series.
  EquipmentCtrl::sendEquipAppraisal(p.SelectStone, p.cur_attr_select_index, p.useCost, p.cur_wash_equip_data->series);
}

void EquipmentView::OnClickWash() {
  if (!wash_.cur_wash_equip_data) {
    if (SysMsgService::Instance) SysMsgService::Instance->ErrorRemind(kNoSelectionNotice);
    return;
  }
  SendWash();
}

void EquipmentView::OnClickContinueWash() { SendWash(); }

void EquipmentView::HookStateChange() {
  WashPanel& p = wash_;
  // Going back to the primary stone asks nothing and hides the line choice, which only the higher
  // stone uses. SelectStone has to change with the flags, because it is what SendWash sends.
  if (p.isHigher) {
    p.isHigher = false;
    p.isPrimary = true;
    Show(WashWidget("img_primary"), true);
    Show(WashWidget("img_higher"), false);
    Show(WashWidget("layout_cur_attr_radio"), false);
    p.SelectStone = StoneIndex(false);
  } else {
    // Asks about a pending result; the stone changes whatever the answer.
    (void)isCanContinueSelect();
    p.isHigher = true;
    p.isPrimary = false;
    Show(WashWidget("img_higher"), true);
    Show(WashWidget("img_primary"), false);
    Show(WashWidget("layout_cur_attr_radio"), true);
    p.SelectStone = StoneIndex(true);
  }
  FlushCostConsume();
}

void EquipmentView::OnClickCostYB() {
  WashPanel& p = wash_;
  // Flips between 0 and 1. isCost repeats the state for the tick image, while useCost goes into
  // the request.
  p.useCost = p.useCost == 0 ? 1 : 0;
  p.isCost = p.useCost == 1;
  Show(WashWidget("img_cost"), p.isCost);
}

void EquipmentView::OnClickSophistication() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(WashEquipmentText("WashStoneContent"), WashEquipmentText("WashStoneTitle"));
}

void EquipmentView::FlushCostConsume() {
  // Both stones are drawn whichever is selected, as each has its own text node.
  if (!wash_.root || !Language::Instance) return;
  const struct {
    int kind;
    const char* node;
    const char* enough;
    const char* short_of;
  } stones[] = {{1, "rich_primary", "PrimaryStone1", "PrimaryStone2"}, {2, "rich_higher", "HigherStone1", "HigherStone2"}};
  for (const auto& s : stones) {
    const std::optional<EquipmentData::WashStoneCost> cost = EquipmentData::GetCostConsumeNameAndNum(s.kind);
    std::string text;
    // Having 3 of 5 uses the second text, and having 5 of 5 the first, since equal counts are
    // enough. Without a cost the text stays empty and the node is cleared.
    if (cost) text = Language::Instance->Format("Equipment", cost->have < cost->need ? s.short_of : s.enough, cost->have, cost->need);
    SetRich(WashWidget(s.node), text, kCostFont);
  }
  SetRich(WashWidget("rich_costYb"), WashEquipmentText("CostYB"), kCostFont);
}

// ---------------------------------------------------------------------------------- the guard

bool EquipmentView::HasPendingWash() const {
  // A line counts by its presence in the map, whatever its value; keys outside 1 to kLines are
  // ignored.
  if (!EquipmentData::Instance) return false;
  const std::map<int, int64_t>& pending = EquipmentData::Instance->GetTempAppraisalAttrVal();
  for (int line = 1; line <= kLines; ++line)
    if (pending.count(line)) return true;
  return false;
}

// Not a plain query: a pending result makes it open the alert and return false at once, before any
// answer. The select guards use the result, while the stone switch and the line choice discard it.
bool EquipmentView::isCanContinueSelect() {
  if (!HasPendingWash()) return true;
  OpenWashAlert(false);
  return false;
}

int64_t EquipmentView::WashDecisionSeries() const {
  // The panel's selection comes first, then the piece the pending result belongs to. 0 means there
  // is no piece to decide about.
  if (wash_.cur_wash_equip_data) return wash_.cur_wash_equip_data->series;
  return EquipmentData::Instance ? EquipmentData::Instance->GetTempAppraisalEquipSeries() : 0;
}

void EquipmentView::OnClickChange() {
  // Read before the pending list is emptied, because the series may come from the pending state.
  const int64_t series = WashDecisionSeries();
  if (series == 0) return;
  // 2 takes the new values; GiveUpWashValues sends 1 to keep the old ones.
  EquipmentCtrl::sendEquipAppraisalAttrReplace(series, 2);
  // Emptied at once, without waiting for a reply, so the guards stop asking and the redraw brings
  // back the first wash button.
  if (EquipmentData::Instance) EquipmentData::Instance->SetTempAppraisalAttrVal({});
  UpdateEquipWashAttrList();
}

void EquipmentView::GiveUpWashValues() {
  // Without a series no request goes out, but the pending list is still emptied and the rows are
  // hidden.
  if (const int64_t series = WashDecisionSeries(); series != 0) EquipmentCtrl::sendEquipAppraisalAttrReplace(series, 1);
  if (EquipmentData::Instance) EquipmentData::Instance->SetTempAppraisalAttrVal({});
  UpdateEquipWashAttrList();
}

void EquipmentView::OpenWashAlert(bool close_on_cancel) {
  // The alert and its texts are made once and reused. The callbacks are set on every call, since
  // close_on_cancel can differ between calls.
  if (!addAlert) {
    addAlert = std::make_unique<Alert>();
    addAlert->SetLableString(WashEquipmentText("WashRemindTips"));
    addAlert->SetOkString(WashEquipmentText("WashRemindOKStr"));
    addAlert->SetCancelString(WashEquipmentText("WashRemindCancelStr"));
  }
  // The alert lives no longer than the window (the release deletes it), so `this` outlives it.
  addAlert->SetOkFunc([this] { OnClickChange(); });
  addAlert->SetCancelFunc([this, close_on_cancel] {
    // The values are given up before Close, while the panel still has the selection that names the
    // piece.
    GiveUpWashValues();
    if (close_on_cancel) Close();
  });
  // Closing the alert keeps the old lines, as cancel does, but leaves the window as it is.
  addAlert->SetCloseFunc([this] { GiveUpWashValues(); });
  // An alert that is already open takes the new callbacks but is not opened a second time.
  if (!addAlert->IsOpen()) addAlert->Open();
}
