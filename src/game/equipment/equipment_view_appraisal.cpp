// The appraisal panel: the eleven worn slots with their red dots, the selected equipment and its
// first attribute line, the choice of an appraisal item with the pay-with-gold box, the appraise
// request, the confirmation of a new attribute, and the rules. No workshop tab shows it: a host
// window loads its layout, hands the layout root and its placeholders to the set-up, delivers the
// panel's flushes and calls the release.
//
// The pay-with-gold request flag follows what the player sees: 1 only while the box is shown and
// ticked, so an item that forbids gold never pays with it. Each choice entry keeps the numbered
// row it comes from, and the request sends that row, whatever rows before it were left out.
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/appraisal_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/equipment/appraisal_render.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/equipment/equipment_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kSlotCount = 11;  // worn slots 0 .. 10
constexpr int kWidgetZ = 100;
constexpr int kPopupZ = 300;
constexpr float kAutoUseFont = 16, kPromptFont = 20, kLabFont = 18;
// The cell under the item link receives a cost's count only from this value up; a smaller count is
// handed over as 0.
constexpr int64_t kShownCountFrom = 9999;

// Without the language service this gives an empty string, so the set-up and the click handlers
// can use the result without a test of their own.
std::string AppraisalEquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// The cast yields null for a missing widget and for one that is not a rich text, so a layout
// without that name is passed over and nothing is drawn.
void SetRich(Node* node, const std::string& text, float size, Color3B color = kWhite3B) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, color);
}

// The record belongs to the equipment data. Callers test it for null, use it at once and look it
// up again next time, because a worn piece can change between two deliveries.
const ItemRecord* WornAt(int slot) { return EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr; }

}  // namespace

// Both are defaulted here and not in the header, which only forward-declares the cell and list
// classes: a unique_ptr member needs the complete type wherever it may be destroyed.
EquipmentView::AppraisalPanel::AppraisalPanel() = default;
EquipmentView::AppraisalPanel::~AppraisalPanel() = default;

// Looks the name up on the layout root first, then below it. Before the set-up and after the
// release the root is null, so each lookup gives null and the handlers that rest on a widget do
// nothing.
Node* EquipmentView::AppraisalWidget(const std::string& name) const {
  Node* root = appraisal_.root.get();
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  return root->findDescendantByName(name);
}

// Builds the panel on a layout the host has already loaded. The root and the placeholders are
// stored before anything else is built, because the widget lookups and the cell builders below
// read them from the record. A null root is logged and leaves the record as it was.
void EquipmentView::InitEquipAppraisalView(Node* root, const XuiPhList& ph) {
  AppraisalPanel& p = appraisal_;
  if (!root) {
    ErrorLog("[EquipmentView] the appraisal panel has no layout");
    return;
  }
  // The panel's cells are fed two kinds of data: item records for worn pieces and choice entries
  // for appraisal items. Both are registered before the first cell is filled further down.
  BaseCell::RegisterItemType<ItemRecord>();
  BaseCell::RegisterItemType<AppraisalChoiceEntry>();
  p.root = NodeRef(root);
  p.ph = ph;
  // 1. Nothing selected, no item chosen.
  p.cur_appr_equip_index = 0;
  // Rows are numbered from 1, so 0 is free to mean that no item is chosen.
  p.cur_select_item_index = 0;
  // Borrowed, and null when there is no controller; the confirmation of a new attribute then does
  // not open.
  p.affirm_alert = EquipmentCtrl::Instance ? EquipmentCtrl::Instance->GetAppraisalEquipAffirmAlert() : nullptr;
  // 2. The explanation stays hidden; the attribute label is centred.
  if (Node* n = AppraisalWidget("layout_appr_explain")) n->setVisible(false);
  if (auto* rich = dynamic_cast<RichText*>(AppraisalWidget("rich_appr_attr"))) XUI::RichTextSetCenter(rich);
  // 3. Texts.
  SetRich(AppraisalWidget("rich_app_auto"), AppraisalEquipmentText("AppraisalAutoUseTip"), kAutoUseFont);
  SetRich(AppraisalWidget("rich_select_equip"), AppraisalEquipmentText("AppraisalSelectEquip"), kPromptFont);
  // 4. The link text that opens the item choice.
  if (Node* right = AppraisalWidget("layout_right_appraisal"); right && !p.select_item_btn) {
    // The link is a bare node held by the layout, with a callback that captures this view. For
    // that reason the release takes it off its parent by hand, while the cells and lists go with
    // their owning pointers.
    auto link = RichTextUtil::CreateLinkText(AppraisalEquipmentText("AppraisalSelectItem"), kPromptFont, kWhite3B,
                                             [this] { OnClickAppraisalSelectItem(); });
    link->setName("select_item_btn");
    const Size s = right->getContentSize();
    link->setPosition(Vec2(s.width / 2, s.height / 2));
    // The link's own touch listener runs the choice; it is a rich text, not a widget.
    p.select_item_btn = NodeRef(right->addChild(std::move(link), kWidgetZ));
  }
  // 5. Buttons.
  XUI::AddClickEventListener(AppraisalWidget("btn_select_appr_item"), [this] { OnClickAppraisalItemViewSelectBtn(); });
  XUI::AddClickEventListener(AppraisalWidget("btn_close_appr_consume"), [this] { OnClickCloseAppraisalNeedItemBtn(); });
  XUI::AddClickEventListener(AppraisalWidget("btn_appraisal"), [this] { OnClickAppraisalBtn(); });
  XUI::AddClickEventListener(AppraisalWidget("btn_appr_explain"), [this] { OnClickEquipAppraisalTipsBtn(); }, true);
  // 6. The choice pop-up starts hidden.
  if (Node* popup = AppraisalWidget("layout_appraisal_item_list")) popup->setVisible(false);
  // 7. The rules.
  InitEquipAppraisalRuleLab();
  // 8. The pay-with-gold box.
  CreateAutoBuy();
  // 9. The slots and the selected equipment.
  UpdateEquipAppraisalList();
  UpdateEquipAppraisalCell();
  UpdateEquipAppraisalLab();
}

// The keys are tested one by one, not as alternatives, so a delivery holding several of them runs
// each matching part in this order. A delivery before the set-up or after the release ends at the
// root test.
void EquipmentView::FlushAppraisal(const XuiFlushParam& param_t) {
  if (!appraisal_.root) return;
  if (param_t.count("equipment_change")) {
    UpdateEquipAppraisalList();
    UpdateEquipAppraisalCell();
  }
  if (param_t.count("OneAppraisalSuccess")) {
    UpdateEquipAppraisalLab();
    UpdateEquipAppraisalList();
  }
  // The new attribute is still waiting for the player's decision, so this opens the question and
  // leaves the shown attribute line alone.
  if (param_t.count("TwoAppraisalSuccess")) UpdateEquipAppraisalAffirmView();
  // This refills the choice list whether or not the pop-up is open, and does not open it.
  if (param_t.count("item_config_change")) UpdateAppraisalConsumeItemList();
}

// Drops the widgets, then the root and the placeholders. The builders make their widgets only when
// the pointer or map is empty, so emptying them here is what lets a later set-up build the panel
// again on another layout.
void EquipmentView::ReleaseAppraisal() {
  AppraisalPanel& p = appraisal_;
  p.appraisal_equip_list.clear();
  p.cur_appraisal_equip.reset();
  p.alone_appra_consume_item.reset();
  p.appra_consume_item_list.reset();
  p.appra_rule_list.reset();
  p.choice_rows.clear();
  if (Node* link = p.select_item_btn.get()) link->removeFromParent();
  p.select_item_btn = NodeRef();
  p.affirm_alert = nullptr;  // the controller's
  p.root = NodeRef();
  p.ph.clear();
  p.cur_appr_equip_index = 0;
  p.cur_select_item_index = 0;
}

// ---------------------------------------------------------------------------------- the box

void EquipmentView::CreateAutoBuy() {
  // The box starts unticked and hidden. It is first shown when a chosen row allows gold.
  XUI::AddClickEventListener(AppraisalWidget("btn_nohint_checkbox"), [this] { OnClickAppraisalAutoUse(); });
  for (const char* name : {"img_hook", "layout_appraisal_auto_hook", "rich_app_auto"})
    if (Node* n = AppraisalWidget(name)) n->setVisible(false);
}

// The tick itself is left untouched. A player who ticks the box, picks a row that forbids gold and
// then one that allows it finds the box ticked again; in between, the request flag is 0 because
// the box is hidden.
void EquipmentView::UpdateAutoBuy(bool shown) {
  for (const char* name : {"layout_appraisal_auto_hook", "rich_app_auto"})
    if (Node* n = AppraisalWidget(name)) n->setVisible(shown);
}

void EquipmentView::OnClickAppraisalAutoUse() {
  // The tick image's visibility is the state itself; no separate flag has to be kept in step with
  // it.
  if (Node* hook = AppraisalWidget("img_hook")) hook->setVisible(!hook->isVisible());
}

// Both nodes are tested because the tick keeps its own visible flag while the box around it is
// hidden. A missing widget counts as not ticked.
bool EquipmentView::IsAppraisalAutoUse() const {
  Node* box = AppraisalWidget("layout_appraisal_auto_hook");
  Node* hook = AppraisalWidget("img_hook");
  return box && hook && box->isVisible() && hook->isVisible();
}

// ---------------------------------------------------------------------------------- slots

void EquipmentView::UpdateEquipAppraisalList() {
  AppraisalPanel& p = appraisal_;
  Node* page = AppraisalWidget("layout_left_appraisal");
  if (!page) return;
  // The cells are made at the first call only; later calls just refill them, which keeps the click
  // callbacks and the highlight.
  if (p.appraisal_equip_list.empty()) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // Placeholders count from 1 and worn slots from 0: slot 0 stands at ph_appraisal_1 and slot
      // 10 at ph_appraisal_11. A slot without a placeholder gets no cell, which is why the cells
      // are kept in a map by slot.
      auto ph = p.ph.find("ph_appraisal_" + std::to_string(slot + 1));
      if (ph == p.ph.end()) continue;
      auto cell = std::make_unique<AppraisalListRender>();
      cell->SetIndex(slot);
      // A click on these cells selects the slot, so the cell's own item tip is switched off.
      cell->SetIsShowTips(false);
      cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
      cell->AddTo(page, kWidgetZ);
      SetAppraisalGridStyleList(*cell, slot);
      cell->SetClickCallBack([this](BaseRender* c) { SelectAppraisalCellCallBack(c); });
      p.appraisal_equip_list[slot] = std::move(cell);
    }
    // Matches the selected index 0 left by the set-up. It runs only when the cells are made, so a
    // later refresh does not move the highlight away from the player's choice.
    if (auto it = p.appraisal_equip_list.find(0); it != p.appraisal_equip_list.end()) it->second->SetSelect(true);
  }
  // An empty slot has to be cleared explicitly, or its cell would go on showing the piece that was
  // taken off.
  for (auto& [slot, cell] : p.appraisal_equip_list) {
    if (const ItemRecord* r = WornAt(slot)) cell->SetData(*r);
    else cell->ClearData();
  }
}

// A list cell keeps its slot for life, so the silhouette is added once and found by name on any
// later call.
void EquipmentView::SetAppraisalGridStyleList(BaseCell& cell, int slot) {
  cell.SetCellBg(ResPath::GetCommon("006"));
  if (Layout* v = cell.GetView(); v && !v->getChildByName("img_equip_ta")) {
    // The slot's silhouette stands in the middle of the cell.
    const Size size = v->getContentSize();
    auto ta = XUI::CreateImageView(size.width / 2, size.height / 2,
                                   ResPath::GetFEquipment("equip_ta_" + std::to_string(slot)));
    ta->setAnchorPoint({0.5f, 0.5f});
    ta->setName("img_equip_ta");
    v->addChild(std::move(ta), 1);
  }
}

// The index is stored first because both redraws at the end read it. An empty slot can be selected
// too: its cell is cleared, the line shows the not-appraised text and the appraise button sends
// nothing. The chosen appraisal item is kept.
void EquipmentView::SelectAppraisalCellCallBack(BaseRender* cell) {
  if (!cell) return;
  appraisal_.cur_appr_equip_index = cell->GetIndex();
  for (auto& [slot, c] : appraisal_.appraisal_equip_list) c->SetSelect(c.get() == cell);
  UpdateEquipAppraisalCell();
  UpdateEquipAppraisalLab();
}

// Makes the large cell at its first call, then draws the silhouette of the selected slot and the
// worn piece, if there is one.
void EquipmentView::UpdateEquipAppraisalCell() {
  AppraisalPanel& p = appraisal_;
  Node* page = AppraisalWidget("layout_select_appraisal_cell");
  if (!page) return;
  if (!p.cur_appraisal_equip) {
    auto ph = p.ph.find("ph_appraisal_equip");
    if (ph == p.ph.end()) return;
    p.cur_appraisal_equip = std::make_unique<BaseCell>();
    p.cur_appraisal_equip->SetIsShowTips(false);
    p.cur_appraisal_equip->SetPosition(ph->second.origin.x, ph->second.origin.y);
    p.cur_appraisal_equip->AddTo(page, kWidgetZ);
  }
  SetAppraisalGridStyleCell();
  if (const ItemRecord* r = WornAt(p.cur_appr_equip_index)) p.cur_appraisal_equip->SetData(*r);
  else p.cur_appraisal_equip->ClearData();
}

// This one cell stands for whichever slot is selected, so the old silhouette is removed before the
// new one is added. Unlike in the list cells, finding one by name does not mean it is the right
// one.
void EquipmentView::SetAppraisalGridStyleCell() {
  BaseCell* cell = appraisal_.cur_appraisal_equip.get();
  if (!cell) return;
  cell->SetCellBg(ResPath::GetCommon("006"));
  if (Layout* v = cell->GetView()) {
    if (Node* old = v->getChildByName("img_equip_ta")) old->removeFromParent();
    // The slot's silhouette stands in the middle of the cell.
    const Size size = v->getContentSize();
    auto ta = XUI::CreateImageView(size.width / 2, size.height / 2,
                                   ResPath::GetFEquipment("equip_ta_" + std::to_string(appraisal_.cur_appr_equip_index)));
    ta->setAnchorPoint({0.5f, 0.5f});
    ta->setName("img_equip_ta");
    v->addChild(std::move(ta), 1);
  }
}

// The worn record's first word is split into a type and a value, and the attribute is shown only
// when neither is 0. An empty slot and a piece without an attribute therefore show the same text.
void EquipmentView::UpdateEquipAppraisalLab() {
  std::string text = AppraisalEquipmentText("NotAppraisalLab");
  if (const ItemRecord* r = WornAt(appraisal_.cur_appr_equip_index)) {
    const EquipmentData::AppraisalWord w = EquipmentData::GetAppraisalAttrByNumberVal(r->smith_1);
    if (w.type != 0 && w.value != 0) text = EquipmentData::GetAttrContentByParam(w.type, w.value);
  }
  SetRich(AppraisalWidget("rich_appr_attr"), text, kLabFont, Rgb(COLOR3B.OLIVE));
}

// ---------------------------------------------------------------------------------- the item choice

void EquipmentView::OnClickAppraisalSelectItem() {
  // The list is refilled at each opening, so the bag counts are those of the moment the player
  // looks.
  if (Node* popup = AppraisalWidget("layout_appraisal_item_list")) popup->setVisible(true);
  UpdateAppraisalConsumeItemList();
}

// Makes the list once, then gives it one entry for each row with a cost of type 0, taking the
// first such cost. With three rows of which row 2 has none, the entries are rows 1 and 3 and
// choice_rows is {1, 3}: list position 2 leads to row 3.
void EquipmentView::UpdateAppraisalConsumeItemList() {
  AppraisalPanel& p = appraisal_;
  Node* popup = AppraisalWidget("layout_appraisal_item_list");
  if (!popup) return;
  if (!p.appra_consume_item_list) {
    auto ph = p.ph.find("ph_appraisal_consume_list");
    if (ph == p.ph.end()) return;
    const Rect r = ph->second;
    p.appra_consume_item_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                 ScrollDirection::Vertical,
                                                 [] { return std::make_unique<AppraisalConsumeListRender>(); });
    p.appra_consume_item_list->SetItemsInterval(1);
    p.appra_consume_item_list->SetJumpDirection(ListView::Top);
    p.appra_consume_item_list->AddTo(popup, kPopupZ);
  }
  std::vector<ViewValue> entries;
  // Cleared together with the entries and filled in the same step, since a list position is later
  // used as an index into it.
  p.choice_rows.clear();
  if (AppraisalEquipCfg) {
    const std::vector<AppraisalItemRow>& rows = AppraisalEquipCfg->rows;
    for (size_t i = 0; i < rows.size(); ++i) {
      for (const AppraisalCost& c : rows[i].consume) {
        if (c.type != 0) continue;
        AppraisalChoiceEntry e;
        e.row = static_cast<int>(i) + 1;
        e.item_id = c.id;
        // An item the player does not hold stays in the list, with the number 0.
        e.num = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
        entries.push_back(ViewValue::Object(e));
        p.choice_rows.push_back(e.row);
        break;
      }
    }
  }
  p.appra_consume_item_list->SetDataList(std::move(entries));
}

void EquipmentView::OnClickAppraisalItemViewSelectBtn() {
  AppraisalPanel& p = appraisal_;
  if (p.appra_consume_item_list) {
    // List positions count from 1. With nothing picked the position is out of range and the
    // earlier choice stands; the pop-up closes either way.
    const int pos = p.appra_consume_item_list->GetSelectIndex();
    if (pos >= 1 && pos <= static_cast<int>(p.choice_rows.size())) p.cur_select_item_index = p.choice_rows[pos - 1];
  }
  OnClickCloseAppraisalNeedItemBtn();
  UpdateAppraisalConsumeItemCell();
}

void EquipmentView::OnClickCloseAppraisalNeedItemBtn() {
  if (Node* popup = AppraisalWidget("layout_appraisal_item_list")) popup->setVisible(false);
}

// Turns the chosen row number into an index, so row 1 is rows[0]. With no choice, or a number
// beyond the configured rows, it returns early and leaves the cell and the gold box as they are.
void EquipmentView::UpdateAppraisalConsumeItemCell() {
  AppraisalPanel& p = appraisal_;
  const AppraisalItemRow* row = nullptr;
  if (AppraisalEquipCfg && p.cur_select_item_index >= 1 &&
      p.cur_select_item_index <= static_cast<int>(AppraisalEquipCfg->rows.size()))
    row = &AppraisalEquipCfg->rows[p.cur_select_item_index - 1];
  if (!row) return;
  Node* page = AppraisalWidget("layout_right_appraisal");
  if (!p.alone_appra_consume_item && page) {
    auto ph = p.ph.find("ph_appraisal_item");
    if (ph != p.ph.end()) {
      p.alone_appra_consume_item = std::make_unique<BaseCell>();
      const Rect r = ph->second;
      // Half of the room left over on each axis goes before the cell, which centres it in its
      // placeholder; the worn-slot cells stand at the placeholder's origin instead.
      p.alone_appra_consume_item->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2,
                                              r.origin.y + (r.size.height - BaseCell::kSize) / 2);
      p.alone_appra_consume_item->AddTo(page, kWidgetZ);
    }
  }
  if (p.alone_appra_consume_item) {
    if (row->consume.empty()) {
      p.alone_appra_consume_item->ClearData();
    } else {
      const AppraisalCost& c = row->consume.front();
      AppraisalChoiceEntry shown;
      shown.row = p.cur_select_item_index;
      shown.item_id = c.id;
      // A cost without a count means one piece. Counts below the limit become 0: 1 and 9998 both
      // give 0, while 9999 is passed on as 9999.
      const int64_t count = c.count.value_or(1);
      shown.num = count >= kShownCountFrom ? count : 0;
      p.alone_appra_consume_item->SetData(shown);
    }
  }
  // A row that does not state the flag allows gold, so the box is hidden only by an explicit
  // false.
  UpdateAutoBuy(row->isCanUseYBReplace.value_or(true));
}

// The rules are read from the language table once, and the list is kept until the release. Without
// the language service the list is made but stays empty.
void EquipmentView::InitEquipAppraisalRuleLab() {
  AppraisalPanel& p = appraisal_;
  if (p.appra_rule_list) return;
  auto ph = p.ph.find("ph_total_appr_rule_tips");
  Node* page = AppraisalWidget("layout_right_appraisal");
  if (ph == p.ph.end() || !page) return;
  const Rect r = ph->second;
  p.appra_rule_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                       [] { return std::make_unique<AppraisalRuleListRender>(); });
  p.appra_rule_list->SetItemsInterval(2);
  p.appra_rule_list->SetJumpDirection(ListView::Top);
  p.appra_rule_list->AddTo(page, kWidgetZ);
  std::vector<ViewValue> lines;
  if (Language::Instance)
    for (const std::string& line : Language::Instance->List("Equipment", "AppralisalTips")) lines.emplace_back(line);
  p.appra_rule_list->SetDataList(std::move(lines));
}

// ---------------------------------------------------------------------------------- requests

void EquipmentView::OnClickAppraisalBtn() {
  const AppraisalPanel& p = appraisal_;
  if (p.cur_select_item_index == 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(AppraisalEquipmentText("AppraisalPlaseSelectItem"));
    return;
  }
  // Looked up at the press, so the series sent is that of the piece in the slot now, even if it
  // was exchanged after the slot was selected.
  const ItemRecord* worn = WornAt(p.cur_appr_equip_index);
  if (!worn) return;
  EquipmentCtrl::sendEquipAppraisal(p.cur_select_item_index, 0, IsAppraisalAutoUse() ? 1 : 0, worn->series);
}

void EquipmentView::UpdateEquipAppraisalAffirmView() {
  if (!EquipmentData::Instance) return;
  const std::map<int, int64_t>& pending = EquipmentData::Instance->GetTempAppraisalAttrVal();
  auto it = pending.find(1);
  const EquipmentData::AppraisalWord w = EquipmentData::GetAppraisalAttrByNumberVal(it == pending.end() ? 0 : it->second);
  if (w.type == 0 || w.value == 0) return;
  std::string text = EquipmentData::GetAttrContentByParam(w.type, w.value);
  // Adds the attribute's range, with a different format for attributes marked as symbol. A type
  // without a row in the table is shown without its range.
  if (AppraisalAttrTable && Language::Instance) {
    auto row = AppraisalAttrTable->find(w.type);
    if (row != AppraisalAttrTable->end())
      text += Language::Instance->Format("Equipment", row->second.is_symbol ? "AppraisalAttrInterval2" : "AppraisalAttrInterval1",
                                         row->second.min, row->second.max);
  }
  Alert* alert = appraisal_.affirm_alert;
  if (!alert) return;
  // The alert belongs to the controller and can outlive this panel, so the callback captures
  // nothing and calls a static function. It is set again at each opening.
  alert->SetOkFunc([] { AffirmUseNewAppraisalAttr(); });
  alert->SetLableString(Language::Instance ? Language::Instance->Format("Equipment", "IsAffirmUseNewAttr", text) : text);
  alert->SetShowCheckBox(true, AppraisalEquipmentText("AppraisalAlreatLab"));
  alert->Open();
}

// The series comes from the pending state and not from the selected slot, so choosing another slot
// while the question is open does not redirect the answer to another piece.
void EquipmentView::AffirmUseNewAppraisalAttr() {
  if (!EquipmentData::Instance) return;
  EquipmentCtrl::sendEquipAppraisalAttrReplace(EquipmentData::Instance->GetTempAppraisalEquipSeries(), 2);
}

void EquipmentView::OnClickEquipAppraisalTipsBtn() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(AppraisalEquipmentText("AppraisalTipsContent"), AppraisalEquipmentText("AppraisalTipsTitle"));
}
