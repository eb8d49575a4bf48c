// The refinement window's advance tab: the group bar (a circle group only once the role has that
// circle), the group's worn base pieces with their advance levels and dots, the shown piece's
// current and next level with their attributes, the base rate and the extra rate the chosen
// sacrifices add, the material line that lights the advance button, the top-level area, and the
// buttons that open the preview, the sacrifice picker and (below 100 %) the confirmation.
//
// The group and the shown position id (`equipType`, `advanceSlot`) are window members that
// survive a release. A group without worn base pieces empties the details and clears
// `advanceSlot` (position ids start at 0, the weapon), so no request pairs a position of one
// group with another group.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equip/advance_popups.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "base/bits.h"
#include "game/role/role_info_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kTabLayout = 2;
constexpr float kGroupBarSpace = 5;
constexpr float kPosRowGap = 7;
constexpr float kRateDigitSpace = -1;
const Size kRateDigitSize(18, 26);
constexpr float kConsumeFontSize = 16;
constexpr int kShowCells = 3;

EquipSysData* SysAdvanceModel() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

// Without a language table the text is empty, so labels go blank instead of the call failing.
template <class... A>
std::string EquipSysFormat(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("EquipSys", key, args...) : "";
}

// A placeholder the layout lacks gives an all-zero rectangle: the widget is still made, at the
// origin and without size, so callers need no test of their own.
Rect PhRect(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}

// dynamic_cast turns a null node into null, so a widget missing from the layout is passed over
// like one of another type.
void SetLabel(Node* node, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(node)) l->setString(text);
}

// The advance tab's position row: the position's empty-slot picture (never the worn piece), its
// name, its advance level (read at the worn record's position id, as the details and the
// requests use it) and its dot.
class EquipListCellRender : public BaseRender {
 public:
  EquipListCellRender() { SetSelectEffectImage(ResPath::GetStrengthPath("select_qh")); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    cell_ = std::make_unique<BaseCell>();
    cell_->SetTipsFrom(EquipTip::FROM_STRENGTH);
    const Rect ph = PhRect(ph_list, "ph_progress_row_cell");
    cell_->SetPosition(ph.origin.x, ph.origin.y);
    cell_->AddTo(v, 1);
    cell_->ClearData();
    // The dot may have been set before the row's nodes existed; hasRed_ remembers that and is
    // applied here, when the node can first be found.
    if (Node* dot = node_t_list["img_progress_reddot"].get()) dot->setVisible(hasRed_);
  }
  void OnFlush() override {
    const EquipData::CircleBaseEquip* p = data_.AsObject<EquipData::CircleBaseEquip>();
    EquipSysData* m = SysAdvanceModel();
    if (!p || !m) return;
    // The level is read from the model at each flush and is not part of the row's data, so after
    // an advance the row needs only a Flush to show the new one.
    SetLabel(node_t_list["text_progress__lv"].get(), EquipSysFormat("AdvanceLevel", m->GetAdvenceLevel(p->index)));
    const ItemConfigRecord* cfg = ItemData::Config(p->item_id);
    std::string name;
    int icon = EquipData::GetEquipBg(1);
    if (Language::Instance) {
      TextNode::Ptr by_type = cfg ? Language::Instance->FindAt({"EquipTypeName", cfg->type}) : nullptr;
      if (by_type) {
        // An entry under a type is either the name itself or a table of names by nGodDemonType,
        // and the two forms are told apart by IsText. An item without a config or a type entry
        // falls to the default name at 1, 1 and keeps the default picture.
        TextNode::Ptr n = by_type->IsText() ? by_type : Language::Instance->FindAt({"EquipTypeName", cfg->type, cfg->nGodDemonType});
        name = n && n->IsText() ? n->text() : "";
        icon = EquipData::GetEquipBg(cfg->nGodDemonType);
      } else {
        name = Language::Instance->TextAt({"EquipTypeName", 1, 1});
      }
    }
    SetLabel(node_t_list["text_progress_name"].get(), name);
    if (cell_) cell_->SetCellBg(icon > 0 ? ResPath::GetItem(icon) : std::string());
  }

 public:
  void SetRemindVisible(bool shown) {
    hasRed_ = shown;
    if (Node* dot = node_t_list["img_progress_reddot"].get()) dot->setVisible(shown);
  }
  bool HasRed() const { return hasRed_; }

 private:
  std::unique_ptr<BaseCell> cell_;
  bool hasRed_ = false;
};

// An attribute row of the current or the next level.
class ItemCellRender : public BaseRender {
 protected:
  void OnFlush() override {
    const AttrShowRow* r = data_.AsObject<AttrShowRow>();
    if (!r) return;
    SetLabel(node_t_list["text_name"].get(), r->type_str + ":");
    SetLabel(node_t_list["text_value"].get(), r->value_str);
  }
  void CreateSelectEffect() override {}
};

// No attributes gives no rows, so the list is emptied and does not keep the last piece's values.
std::vector<ViewValue> AttrRows(const std::optional<AttrList>& attrs) {
  std::vector<ViewValue> rows;
  if (!attrs) return rows;
  for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(*attrs)))
    rows.push_back(ViewValue::Object(r));
  return rows;
}

// A material as the material slot shows it.
struct AdvanceCostCell {
  int item_id = 0;
  int bind = 0;
};

}  // namespace

// k counts from 1 while the vector counts from 0, so k = 1 reads element 0. Out of range, which
// includes any k before the tab is loaded, gives null.
BaseCell* EquipSysView::GetShowCell(int k) const {
  return k >= 1 && k <= static_cast<int>(showCell.size()) ? showCell[static_cast<size_t>(k - 1)].get() : nullptr;
}

// ---------------------------------------------------------------------------------- build

void EquipSysView::InitProgressView() {
  RunStep("InitProgressView");
  // The builds below are guarded by null tests, so widgets that survive are reused and only
  // missing ones are made; ReleaseProgressView resets them so the next load starts afresh.
  advanceShowIndex = 1;
  Node* detail = GetWidget("layout_advence");
  Node* top = GetWidget("layout_max_level");
  Node* area = GetWidget("layout_equip_progress");
  // The two rates: "85%" and "(+10%)".
  auto make_rate = [&](const char* digits, const char* ph_name, bool bracket) {
    const std::string root = ResPath::GetFUINumberRoot() + digits;
    for (const char* part : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "percent", "left", "plus", "right"})
      DeclareStandInSize(root + part + ".png", kRateDigitSize);
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(root);
    bar->SetGravity(0);
    bar->SetSpace(kRateDigitSpace);
    bar->SetHasPercent(true);
    bar->SetHasBracketPlus(bracket);
    if (Node* v = detail ? detail->addChild(bar->TakeView(), 2) : nullptr) v->setPosition(PhRect(ph_list, ph_name).origin);
    return bar;
  };
  if (!curRateNum && detail) curRateNum = make_rate("advance_num_", "ph_progress_base_rate", false);
  if (!extraRateNum && detail) extraRateNum = make_rate("advance_num_1_", "ph_progress_extra_rate", true);
  // The attribute lists.
  const LayoutRecord attr_row = AdvanceRowLayout(kTabLayout, "ph_progress_attr_cell");
  auto make_attrs = [&](const char* ph_name) {
    const Rect r = PhRect(ph_list, ph_name);
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<ItemCellRender>(); }, &attr_row);
    list->SetItemsInterval(0);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(detail, 1);
    return list;
  };
  if (!curAttrList && detail) curAttrList = make_attrs("ph_progress_cur_attr");
  if (!nextAttrList && detail) nextAttrList = make_attrs("ph_progress_next_attr");
  // The chosen sacrifices count from this load on.
  if (EquipSysData* m = SysAdvanceModel()) m->ClearAdvanceRateItem();
  // The worn piece twice in the details and once in the top-level area, then the material.
  if (showCell.empty()) {
    const char* places[kShowCells] = {"ph_progress_show_cell_1", "ph_progress_show_cell_2", "ph_progress_show_cell_3"};
    for (int k = 0; k < kShowCells; ++k) {
      auto cell = std::make_unique<BaseCell>();
      cell->SetTipsFrom(EquipTip::FROM_STRENGTH);
      const Rect r = PhRect(ph_list, places[k]);
      cell->SetPosition(r.origin.x, r.origin.y);
      // Cells 1 and 2 go into the details and cell 3 into the top-level area. A cell is stored
      // even if its parent is missing, which keeps GetShowCell's numbering at 1 to 3.
      if (Node* parent = k < 2 ? detail : top) cell->AddTo(parent, 1);
      cell->ClearData();
      showCell.push_back(std::move(cell));
    }
  }
  if (!consumeCell && detail) {
    consumeCell = std::make_unique<BaseCell>();
    consumeCell->SetTipsFrom(EquipTip::FROM_STRENGTH);
    const Rect r = PhRect(ph_list, "ph_progress_consume_cell");
    consumeCell->SetPosition(r.origin.x, r.origin.y);
    consumeCell->AddTo(detail, 1);
    consumeCell->ClearData();
    if (Node* bind = consumeCell->bind_mark()) bind->setVisible(false);
    // Lifts the amount text above the material cell, which was added at order 1.
    if (Node* count = GetWidget("rich_consume_num")) count->setLocalZOrder(3);
    BaseCell::RegisterItemType<AdvanceCostCell>();
  }
  // The position list.
  if (!progressEquipList && area) {
    const LayoutRecord row = AdvanceRowLayout(kTabLayout, "ph_progress_equip_cell");
    const Rect r = PhRect(ph_list, "ph_progress_equip_list");
    progressEquipList = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                         [] { return std::make_unique<EquipListCellRender>(); }, &row);
    progressEquipList->SetItemsInterval(kPosRowGap);
    progressEquipList->SetJumpDirection(ListView::Top);
    progressEquipList->SetSelectCallBack([this](BaseRender*, int index) { ShowProgressItem(index); });
    progressEquipList->AddTo(area, 1);
  }
  // The group bar.
  if (!tabbarProgressEquipType && area) {
    const size_t groups = Language::Instance ? Language::Instance->CountAt({"EquipSys", "EquipTypeGroup"}) : 0;
    std::vector<std::string> backgrounds;
    std::vector<std::pair<std::string, std::string>> images;
    // At least one group button is built, even when the language table is missing, so group 1 can
    // be chosen.
    for (size_t i = 1; i <= std::max<size_t>(groups, 1); ++i) {
      const std::string name = "zhuang_qh_" + std::to_string(i);
      images.emplace_back(ResPath::GetStrengthPath(name + "_normal"), ResPath::GetStrengthPath(name + "_select"));
      backgrounds.push_back(ResPath::GetStrengthPath("zhuang_qh_1_normal"));
    }
    const Rect r = PhRect(ph_list, "ph_progress_type_list");
    tabbarProgressEquipType = std::make_unique<Tabbar>();
    // The bar is placed at the placeholder's y plus its height, the top edge: y 100 and height 300
    // give 400.
    tabbarProgressEquipType->CreateWithPathList(area, r.origin.x, r.origin.y + r.size.height,
                                                [this](int g) { UpdateEquipList(g); }, backgrounds, true, images);
    tabbarProgressEquipType->SetSpaceInterval(kGroupBarSpace);
    tabbarProgressEquipType->ChangeToIndex(1);
  }
  if (auto* count = dynamic_cast<RichText*>(GetWidget("rich_consume_num"))) XUI::RichTextSetCenter(count);
  // The tick is restored from the model, which keeps the choice when the window's widgets are
  // released.
  if (Node* tick = GetWidget("img_progress_click")) tick->setVisible(SysAdvanceModel() && SysAdvanceModel()->isSkipAdvanceAnimate);
  // The flag keeps a repeated load from attaching the click handlers a second time.
  if (!advance_buttons_bound_) {
    advance_buttons_bound_ = true;
    XUI::AddClickEventListener(GetWidget("btn_progress_up"), [this] { UpgradeAdvenceLevel(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_progress_priview"), [this] { OpenPreview(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_up_rate"), [this] { OpenEquipSelect(); }, true);
    XUI::AddClickEventListener(GetWidget("btn_skip_animate"), [this] { OnSkipAdvanceAnimate(); }, true);
  }
}

void EquipSysView::ShowProgressView() {
  RunStep("ShowProgressView");
  // Each show starts again at group 1, even if equipType kept another group from before.
  // UpdateEquipList is called directly, so filling the list does not depend on the bar calling
  // back.
  if (tabbarProgressEquipType) tabbarProgressEquipType->ChangeToIndex(1);
  UpdateEquipList(1);
}

// ---------------------------------------------------------------------------------- group

void EquipSysView::UpdateEquipList(int group) {
  // Only ZS2 to ZS4 are checked against the role's circle, and the circle passed is the group's
  // distance from ZS1. A refusal returns before equipType is written, so list, details and slot
  // stay those of the previous group.
  if (group >= RoleInfoView::TYPE::ZS2 && group <= RoleInfoView::TYPE::ZS4) {
    // Captured by value for the callback that moves the bar back. equipType is 0 before the first
    // group is chosen, and then entry 1 is used.
    const int previous = equipType > 0 ? equipType : 1;
    if (!TipsCtrl::ShowCircleEquipLimitTips(group - RoleInfoView::TYPE::ZS1, [this, previous] {
          if (tabbarProgressEquipType) tabbarProgressEquipType->ChangeToIndex(previous);
        }))
      return;
  }
  equipType = group;
  const std::vector<EquipData::CircleBaseEquip> list =
      EquipData::Instance ? EquipData::Instance->GetCircleBaseEquipList(group) : std::vector<EquipData::CircleBaseEquip>{};
  if (tabbarProgressEquipType) tabbarProgressEquipType->ChangeToIndex(group);
  std::vector<ViewValue> rows;
  for (const EquipData::CircleBaseEquip& e : list) {
    EquipData::CircleBaseEquip copy = e;
    // The copy stays in the list after this call returns; ShowProgressItem looks the worn record
    // up again by position.
    copy.record = nullptr;  // the row reads the id and the position only
    rows.push_back(ViewValue::Object(copy));
  }
  if (progressEquipList) progressEquipList->SetDataList(std::move(rows));
  // An empty list must be handled here: ShowProgressItem finds no row and returns at once, which
  // would leave the previous group's details and advanceSlot in place next to the new equipType.
  if (list.empty()) {
    ClearAdvanceDetails();
    return;
  }
  ShowProgressItem(1);
  UpdateAdvanceRemind();
}

void EquipSysView::ClearAdvanceDetails() {
  // The value is -1 and not 0, since 0 is a real position; the buttons that act on a position test
  // for a slot of at least 0 and do nothing after this.
  advanceSlot = kNoAdvanceSlot;
  advanceShowIndex = 1;
  SetLabel(GetWidget("text_cur_level"), "");
  SetLabel(GetWidget("text_next_level"), "");
  if (curAttrList) curAttrList->SetDataList({});
  if (nextAttrList) nextAttrList->SetDataList({});
  for (auto& cell : showCell) cell->ClearData();
  if (consumeCell) consumeCell->ClearData();
  if (curRateNum) curRateNum->SetText("");
  if (extraRateNum) extraRateNum->SetText("");
  if (auto* count = dynamic_cast<RichText*>(GetWidget("rich_consume_num"))) RichTextUtil::ParseRichText(count, "", kConsumeFontSize);
  XUI::SetButtonEffect(GetWidget("btn_progress_up"), false);
  if (Node* detail = GetWidget("layout_advence")) detail->setVisible(false);
  if (Node* top = GetWidget("layout_max_level")) top->setVisible(false);
}

// ---------------------------------------------------------------------------------- position

void EquipSysView::ShowProgressItem(std::optional<int> index) {
  EquipSysData* m = SysAdvanceModel();
  // Without an index the shown place is redrawn, which is how UpdateAdvanceView refreshes the
  // details.
  const int at = index.value_or(advanceShowIndex);
  // rec points into data held through this local list, so the list has to last until the final use
  // of rec further down.
  const std::vector<ViewValue> rows = progressEquipList ? progressEquipList->GetDataList() : std::vector<ViewValue>{};
  const EquipData::CircleBaseEquip* rec =
      at >= 1 && at <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(at - 1)].AsObject<EquipData::CircleBaseEquip>() : nullptr;
  if (!rec || !m) return;
  advanceShowIndex = at;
  advanceSlot = rec->index;
  const int level = m->GetAdvenceLevel(advanceSlot);
  // A piece at level 0 reads its current attributes through level 1 with the extra flag set.
  // Otherwise the level itself is used: at level 3 the current column reads 3, while the next
  // column and the cost both read 4.
  const std::optional<AttrList> cur = level == 0 ? m->GetAdvanceAttr(advanceSlot, 1, true) : m->GetAdvanceAttr(advanceSlot, level);
  const std::optional<AttrList> next = m->GetAdvanceAttr(advanceSlot, level + 1);
  const ConsumeEntry* cost = m->GetAdvanceConsume(equipType, level + 1);
  // The top level is recognised by the absence of attributes for the next one, so no maximum is
  // written down here.
  const bool top = !next;
  // At the top the rates, cost and attribute lists keep their old contents, which does not show
  // because the details are hidden below.
  if (!top) {
    SetLabel(GetWidget("text_cur_level"), EquipSysFormat("AdvenceLevel", level));
    SetLabel(GetWidget("text_next_level"), EquipSysFormat("AdvenceLevel", level + 1));
    UpdateAdvanceRate();
    UpdateAdvanceConsume(cost);
    if (curAttrList) curAttrList->SetDataList(AttrRows(cur));
    if (nextAttrList) nextAttrList->SetDataList(AttrRows(next));
  }
  if (progressEquipList) {
    // Rows read their level only when flushed, so all are flushed to pick up a change.
    for (BaseRender* row : progressEquipList->GetAllItems()) row->Flush();
    progressEquipList->ChangeToIndex(at);
  }
  // The worn record itself (its tip shows the piece as worn); the id alone if it left the slot.
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(advanceSlot) : nullptr;
  for (auto& cell : showCell) cell->SetData(worn ? *worn : ItemRecord{rec->item_id, 1});
  if (Node* bg = GetWidget("img_progress_big_bg"))
    if (auto* img = dynamic_cast<ImageView*>(bg)) img->loadTexture(ResPath::GetPainting(top ? "equip_sys_progbg_01" : "equip_sys_progbg"));
  if (Node* detail = GetWidget("layout_advence")) detail->setVisible(!top);
  if (Node* area = GetWidget("layout_max_level")) area->setVisible(top);
}

void EquipSysView::UpdateAdvanceView() {
  RunStep("UpdateAdvanceView");
  // After ClearAdvanceDetails there is no slot, so the redraw is skipped and the emptied details
  // stay hidden.
  if (advanceSlot >= 0) ShowProgressItem();
  UpdateAdvanceRemind();
}

void EquipSysView::UpdateAdvanceRate() {
  EquipSysData* m = SysAdvanceModel();
  if (!m) return;
  if (curRateNum) curRateNum->SetNumber(m->GetAdvanceBaseRate(advanceSlot));
  if (extraRateNum) extraRateNum->SetNumber(m->GetAdvanceExtraRate(advanceSlot));
}

void EquipSysView::UpdateAdvanceConsume() {
  RunStep("UpdateAdvanceConsume");
  // A null row makes the other overload look up the cost itself; this form serves the
  // "flush_item_change" key.
  UpdateAdvanceConsume(nullptr);
}

void EquipSysView::UpdateAdvanceConsume(const ConsumeEntry* row) {
  EquipSysData* m = SysAdvanceModel();
  // The cost is listed under the level being reached: a piece at level 3 reads the entry for 4.
  // With no slot or no entry, row stays null and the line is left as it is.
  if (!row && m && advanceSlot >= 0) row = m->GetAdvanceConsume(equipType, m->GetAdvenceLevel(advanceSlot) + 1);
  if (!row) return;
  const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(row->id) : 0;
  // Owning exactly the needed count is enough: 20 of 20 is green and lights the button, 19 of 20
  // is red.
  const bool enough = row->count <= owned;
  const std::string colour = C3b2Str(enough ? COLOR3B.GREEN : COLOR3B.RED);
  if (auto* count = dynamic_cast<RichText*>(GetWidget("rich_consume_num"))) {
    RichTextUtil::ParseRichText(count, EquipSysFormat("Consume", colour, owned, row->count), kConsumeFontSize,
                                Color3B{COLOR3B.WHITE.r, COLOR3B.WHITE.g, COLOR3B.WHITE.b});
    XUI::RichTextSetCenter(count);
  }
  if (consumeCell) {
    if (ItemData::Config(row->id)) consumeCell->SetData(AdvanceCostCell{row->id, 0});
    else consumeCell->ClearData();
    // Hidden again after each fill here, and not just at build, as the fill may bring the mark
    // back.
    if (Node* bind = consumeCell->bind_mark()) bind->setVisible(false);
  }
  XUI::SetButtonEffect(GetWidget("btn_progress_up"), enough);
}

// ---------------------------------------------------------------------------------- buttons

void EquipSysView::UpgradeAdvenceLevel() {
  EquipSysData* m = SysAdvanceModel();
  // denyAdvanceUp is set while an effect plays, so a click during it sends nothing.
  if (denyAdvanceUp || !m || advanceSlot < 0 || !EquipSysCtrl::Instance) return;
  // With the tips switched on, 60 base and 30 extra make 90 and open the confirmation, while 80
  // and 20 make 100 and send the request at once. With the tips off the request is sent whatever
  // the rate.
  if (m->isShowAdvanceTips && m->GetAdvanceBaseRate(advanceSlot) + m->GetAdvanceExtraRate(advanceSlot) < 100) {
    EquipSysCtrl::OpenAdvanceTipsView(advanceSlot, equipType);
    return;
  }
  EquipSysCtrl::Instance->ReqAdvanceInfo(EquipSysData::AdvanceOpType::Advance, advanceSlot, equipType);
}

void EquipSysView::OnSkipAdvanceAnimate() {
  Node* tick = GetWidget("img_progress_click");
  if (!tick) return;
  tick->setVisible(!tick->isVisible());
  // The model copies the tick's new state, so the two agree after each click and InitProgressView
  // can restore it.
  if (EquipSysData* m = SysAdvanceModel()) m->isSkipAdvanceAnimate = tick->isVisible();
}

void EquipSysView::OpenPreview() {
  if (advanceSlot >= 0 && EquipSysCtrl::Instance) EquipSysCtrl::Instance->OpenAdvancePreview(advanceSlot);
}

void EquipSysView::OpenEquipSelect() {
  if (advanceSlot >= 0 && EquipSysCtrl::Instance) EquipSysCtrl::Instance->OpenEquipSelectView(advanceSlot);
}

// ---------------------------------------------------------------------------------- dots

void EquipSysView::UpdateAdvanceTabbarRemind() {
  EquipSysData* m = SysAdvanceModel();
  if (!tabbarProgressEquipType || !m) return;
  // A group's mask holds the dots of its rows, so any value above 0 lights the group. Groups
  // absent from the map keep the dot they had.
  for (const auto& [group, mask] : m->advanceRemindMap) tabbarProgressEquipType->SetRemindByIndex(group, mask > 0);
}

void EquipSysView::UpdateAdvanceRemind() {
  EquipSysData* m = SysAdvanceModel();
  if (!tabbarProgressEquipType || !m) return;
  UpdateAdvanceTabbarRemind();
  auto it = m->advanceRemindMap.find(equipType);
  if (it == m->advanceRemindMap.end() || !progressEquipList) return;
  const int n = progressEquipList->GetCount();
  // Places run from 1, and row i takes the bit at index i of the mask. A place without a built row
  // is skipped by the cast.
  for (int i = 1; i <= n; ++i)
    if (auto* row = dynamic_cast<EquipListCellRender*>(progressEquipList->GetItemAt(i)))
      row->SetRemindVisible(bit::GetBitByIndex(it->second, i));
}

// ---------------------------------------------------------------------------------- release

void EquipSysView::ReleaseProgressView() {
  tabbarProgressEquipType.reset();
  progressEquipList.reset();
  showCell.clear();
  consumeCell.reset();
  curRateNum.reset();
  extraRateNum.reset();
  curAttrList.reset();
  nextAttrList.reset();
  // Has to be cleared with the widgets, or the next load would leave its new buttons without
  // handlers.
  advance_buttons_bound_ = false;
  denyAdvanceUp = false;
}
