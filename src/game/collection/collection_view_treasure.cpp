// The collection window's identify-treasure tab: the treasure list, the chosen treasure's model
// and six positions, the chosen position's attributes now and at the next level with the next
// level's cost, the upgrade, carry, rules and total-attribute buttons; and the tab's rows.
#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/collection/collection_tab_rows.h"
#include "game/collection/collection_view.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/role/role_rule_tips_view.h"
#include "game/tips/role_equi_tips_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Every widget name in this tab is put under this prefix, so "btn_tips" is looked up as
// "layout_identify_treasure.btn_tips". The same name alone finds the panel itself.
constexpr const char* kTreasureRoot = "layout_identify_treasure";

Color3B TrColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// The cast gives null both for a missing node and for one that is not rich text, so a caller can
// pass a lookup result straight in and nothing is drawn.
void TrRich(Node* node, const std::string& text, float size, C3b color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, TrColor(color));
}

// Accepts null, so optional widgets need no test at the call.
void TrShow(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

std::string TrText(const char* key) { return Language::Instance ? Language::Instance->Text("Collection", key) : ""; }

// Formats the list for the role's ACTOR_PROF, taken as 0 while there is no RoleData. Each
// AttrShowRow is boxed in a ViewValue, and TreasureAttrReander takes out that same type; change
// both together.
std::vector<ViewValue> TrRows(const AttrListF& list) {
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  std::vector<ViewValue> out;
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(list, prof)) out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

// Adapts the resource lookup to ModelAnimate: only the id picks the animation, and the other two
// arguments are ignored.
ModelAnimate::PathFunc EffectPaths() {
  return [](int id, const std::string&, int) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(id);
    return std::make_pair(res.path, res.name);
  };
}

}  // namespace

// ================================================================================ rows

void TreasureItemReander::OnFlush() {
  // The row's data only tells that the row is in use. What is drawn comes from the 1-based index:
  // row 2 loads the picture "treasure_2" and shows the reminder of treasure 2.
  const CollectionData* m = CollectionData::Instance;
  if (data_.IsNil() || !m) return;
  const int t = GetIndex();
  TrShow(Widget("img_select"), IsSelect());
  TrShow(Widget("img_remind"), m->GetTreasureRemindNum(t) > 0);
  if (auto* head = dynamic_cast<ImageView*>(Widget("img_head"))) {
    head->loadTexture(ResPath::GetFCollection("treasure_" + std::to_string(t)));
    head->setScale(kHeadScale);
  }
}

void TreasureAttrReander::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  if (!row) return;
  if (auto* name = dynamic_cast<Label*>(Widget("lbl_attr_name"))) name->setString(row->type_str);
  TrRich(Widget("rich_attr_value"), row->value_str, kFontSize, COLOR3B.COLOR_36FF00);
}

// The cell knows its position from its own index but takes the treasure from the model.
// SetTreasureSelectIndex must therefore have run before the cells draw, or they would show another
// treasure's reminders and icons.
void TreasureEquipRender::OnFlush() {
  const TreasurePosRow* row = data_.AsObject<TreasurePosRow>();
  const CollectionData* m = CollectionData::Instance;
  if (!row || !m) return;
  const int t = m->GetTreasureSelectIndex();
  const int p = GetIndex();
  TrShow(Widget("img_select"), IsSelect());
  TrShow(Widget("img_remind"), m->GetTreasurePosRemindNum(t, p) > 0);
  if (auto* lbl = dynamic_cast<Label*>(Widget("lbl_level"))) lbl->setString(FormatText(TrText("TreasureLevel"), row->level));
  if (auto* bg = dynamic_cast<ImageView*>(Widget("img_bg"))) bg->loadTexture(ResPath::GetFCommon("equip_ta_1005"));
  auto* icon = dynamic_cast<ImageView*>(Widget("img_icon"));
  // At level 0 the icon is hidden and only the background stays. From level 1 the icon comes from
  // the config of this position's item, and is left as it was if there is no config.
  TrShow(icon, row->level > 0);
  if (icon && row->level > 0)
    if (const ItemConfigRecord* cfg = ItemData::Config(CollectionData::GetTreasureItemIDByIndex(t, p)))
      icon->loadTexture(ResPath::GetItem(cfg->icon));
}

// ================================================================================ the tab

Node* CollectionView::TreasureWidget(const std::string& name) const {
  return GetWidget(std::string(kTreasureRoot) + "." + name);
}

// Positions count from 1 and the vector from 0: position 1 is cells[0]. Zero, negative numbers and
// numbers past the last cell give null.
TreasureEquipRender* CollectionView::GetTreasureCell(int i) const {
  if (i < 1 || static_cast<size_t>(i) > treasure_.cells.size()) return nullptr;
  return treasure_.cells[static_cast<size_t>(i - 1)].get();
}

// Null when the check layout or its tick is missing, which TrShow accepts.
Node* CollectionView::CarryTick() const {
  Node* check = TreasureWidget("layout_check_view");
  return check ? check->getChildByName("img_tick") : nullptr;
}

// Builds the tab once and then fills it. The selection is set first, then the lists, effects and
// cells are made, because the closing FlushTreasureView uses all of them.
void CollectionView::InitTreasureView() {
  Node* panel = GetWidget(kTreasureRoot);
  CollectionData* m = CollectionData::Instance;
  // Filled cells mean that the tab is already built, so a second call does nothing.
  // ReleaseTreasureView empties them, which lets the tab be built again.
  if (!panel || !m || !treasure_.cells.empty()) return;
  TreasureTab& t = treasure_;
  // 1. Treasure 1, position 1.
  t.select_treasure_index = 1;
  t.select_pos_index = 1;
  // The model holds the same choice as the tab, because the position cells read the treasure from
  // there when they draw.
  m->SetTreasureSelectIndex(1);
  m->SetTreasurePosIndex(1);
  t.treasure_data.clear();
  t.sword_pos_data.reset();
  if (auto* rich = dynamic_cast<RichText*>(TreasureWidget("rich_consume"))) XUI::RichTextSetCenter(rich);
  if (auto* lbl = dynamic_cast<Label*>(TreasureWidget("lbl_max_level"))) lbl->setString(TrText("MaxLevel"));
  XUI::AddClickEventListener(TreasureWidget("btn_tips"), [this] { OnClickTreasureTips(); }, true);
  XUI::AddClickEventListener(TreasureWidget("btn_upgrade"), [this] { OnClickTreasureUpgrade(); }, true);
  if (Node* check = TreasureWidget("layout_check_view"))
    XUI::AddClickEventListener(check->getChildByName("btn_carry"), [this] { OnClickTreasureCarry(); });
  XUI::AddClickEventListener(TreasureWidget("btn_total_attr"), [this] { OnClickTreasureTotalAttr(); }, true);
  // 2. The attribute lists.
  auto list = [&](const char* ph, const char* row, ListView::RenderFactory factory) -> std::unique_ptr<ListView> {
    // A placeholder missing from the layout gives a null list. Every later use of the three lists
    // tests for that.
    const std::optional<Rect> r = PhRect(ph);
    if (!r) return nullptr;
    const LayoutRecord tmpl = RowTemplate(row);
    auto l = ListView::Create(r->origin.x, r->origin.y, r->size.width, r->size.height, ScrollDirection::Vertical,
                              std::move(factory), &tmpl);
    l->SetItemsInterval(kListInterval);
    l->SetJumpDirection(ListView::Top);
    return l;
  };
  t.cur_list = list("ph_attr_list", "ph_attr_info", [] { return std::make_unique<TreasureAttrReander>(); });
  t.next_list = list("ph_next_attr_list", "ph_attr_info", [] { return std::make_unique<TreasureAttrReander>(); });
  for (ListView* l : {t.cur_list.get(), t.next_list.get()})
    if (l) l->AddTo(panel, kListZ);
  // 3. The model and the second effect.
  t.main_effect = std::make_unique<ModelAnimate>(EffectPaths(), panel);
  t.main_effect->SetFrameInterval(FrameTime::Effect);
  t.main_effect->SetZOrder(1);
  t.second_effect = std::make_unique<ModelAnimate>(EffectPaths(), panel);
  t.second_effect->SetFrameInterval(FrameTime::Effect);
  t.second_effect->SetZOrder(1);
  // 4. The treasures.
  t.treasure_list = list("ph_left_list", "ph_left_cell", [] { return std::make_unique<TreasureItemReander>(); });
  // The callback gets the 1-based row number, which is used directly as the treasure number.
  if (t.treasure_list) {
    t.treasure_list->SetSelectCallBack([this](BaseRender*, int index) { OnSelectTreasure(index); });
    t.treasure_list->AddTo(panel, kTreasureCellZ);
  }
  // 5. The six positions.
  const LayoutRecord tmpl = RowTemplate("ph_cell_1");
  // Cell i is stored at cells[i - 1] and carries index i, which GetTreasureCell and the click
  // handler rely on. A missing placeholder leaves out only the placing; the cell is still made, so
  // the numbering has no gap.
  for (int i = 1; i <= EQUIP_MAX_NUM; ++i) {
    auto cell = std::make_unique<TreasureEquipRender>();
    cell->SetUiConfig(tmpl);
    if (const std::optional<Rect> r = PhRect("ph_cell_" + std::to_string(i))) cell->SetPosition(r->origin.x, r->origin.y);
    cell->SetIndex(i);
    // The downcast holds because this callback is given only to TreasureEquipRender cells. The
    // false marks a click by the player, which may open tips.
    cell->SetClickCallBack([this](BaseRender* c) { OnSelectEquipCellCallBack(static_cast<TreasureEquipRender*>(c), false); });
    cell->AddTo(panel, kTreasureCellZ);
    t.cells.push_back(std::move(cell));
  }
  // 6.
  FlushTreasureView();
}

// Redraws the whole tab for the chosen treasure from the model: the list, the positions, the name,
// the effects and the carry tick. The attributes and cost follow through
// OnSelectEquipCellCallBack, which ends in FlushTreasureEquip.
void CollectionView::FlushTreasureView() {
  CollectionData* m = CollectionData::Instance;
  TreasureTab& t = treasure_;
  // Filled cells also vouch for main_effect and second_effect: both are made before the cells and
  // dropped together with them. That is why they are used below without a null test.
  if (!m || t.cells.empty() || t.select_treasure_index < 1) return;
  const int sel = t.select_treasure_index;
  // 1.
  if (t.treasure_list) {
    std::vector<ViewValue> rows;
    for (const std::vector<TreasurePosRow>& r : m->GetSortTreasureData()) rows.push_back(ViewValue::Object(r));
    t.treasure_list->SetDataList(std::move(rows));
    // SelectIndex comes after SetDataList, since the row must exist before it can be chosen, and a
    // selection past the row count is left out.
    if (sel <= t.treasure_list->GetCount()) t.treasure_list->SelectIndex(sel);
  }
  // 2. The positions, and the chosen one chosen again.
  t.treasure_data = m->GetTreasureData(sel);
  // The position data counts from 0 and the cells from 1, so cell 3 takes element 2. Positions
  // without data are passed over.
  for (int k = 1; k <= EQUIP_MAX_NUM; ++k)
    if (static_cast<size_t>(k) <= t.treasure_data.size())
      GetTreasureCell(k)->SetData(ViewValue::Object(t.treasure_data[static_cast<size_t>(k - 1)]));
  // OnSelectTreasure empties the position, so a newly chosen treasure opens on position 1. A plain
  // refresh of the same treasure keeps the player's position.
  if (!t.select_pos_index) t.select_pos_index = 1;
  // The true marks a choice made by code: the cell is selected and its details drawn, but no tip
  // opens.
  OnSelectEquipCellCallBack(GetTreasureCell(*t.select_pos_index), true);
  // 3.
  if (auto* name = dynamic_cast<Label*>(TreasureWidget("lbl_name"))) {
    // Treasure 1 reads names[0]. A treasure beyond the end of the list gets an empty name.
    const std::vector<std::string> names =
        Language::Instance ? Language::Instance->List("Collection", "TreasureName") : std::vector<std::string>{};
    name->setString(static_cast<size_t>(sel) <= names.size() ? names[static_cast<size_t>(sel - 1)] : "");
  }
  // 4-5. The model; treasure 2 carries a second effect below it.
  t.main_effect->SetAnimPosition(POS.x, POS.y);
  t.main_effect->Show(CollectionData::GetTreasureModelID(sel));
  // Only treasure 2 uses the second effect. Its main effect is moved here from POS, set just above
  // for every treasure, so going back to another treasure restores the usual place.
  if (sel == 2) {
    t.second_effect->SetAnimPosition(kSecondEffectX, kSecondEffectY);
    t.second_effect->Show(kSecondEffect);
    t.second_effect->SetVisible(true);
    t.main_effect->SetAnimPosition(kSecondEffectX, kSecondMainY);
  } else {
    // The effect is hidden and kept, ready for the next time treasure 2 is chosen.
    t.second_effect->SetVisible(false);
  }
  // 6.
  TrShow(CarryTick(), m->GetTreasureModelIndex() == sel);
}

// Changes the treasure: clears the position, stores the index in the tab and in the model, and
// only then redraws, because the redraw reads all three.
void CollectionView::OnSelectTreasure(int index) {
  CollectionData* m = CollectionData::Instance;
  TreasureTab& t = treasure_;
  // The bound is the same model list that fills the rows, so with 4 treasures only 1 to 4 pass.
  if (!m || index < 1 || static_cast<size_t>(index) > m->GetSortTreasureData().size()) return;
  // Choosing the current treasure again keeps the chosen position. It also ends the round at once
  // should SelectIndex in FlushTreasureView lead back here.
  if (index == t.select_treasure_index) return;
  t.select_pos_index.reset();
  t.select_treasure_index = index;
  m->SetTreasureSelectIndex(index);
  FlushTreasureView();
}

// Chooses a position, for a click and for a redraw alike; automatic tells them apart, and only a
// click may open a tip. A null cell or one without data changes nothing.
void CollectionView::OnSelectEquipCellCallBack(TreasureEquipRender* cell, bool automatic) {
  CollectionData* m = CollectionData::Instance;
  TreasureTab& t = treasure_;
  if (!cell || !m || cell->GetData().IsNil()) return;
  // Runs over all cells, so exactly the given one stays selected.
  for (const auto& c : t.cells) c->SetSelect(c.get() == cell);
  const int p = cell->GetIndex();
  const TreasurePosRow* row = cell->GetData().AsObject<TreasurePosRow>();
  if (!automatic && row) {
    // A position at level 0 has no item to show. A click on it compares the bag with the cost of
    // level 1: owning 2 where 5 are needed gives the tip, owning 5 gives none.
    if (row->level == 0) {
      const IdentyTreasureCost cost = CollectionData::GetTreasureConsume(t.select_treasure_index, p, 1);
      const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
      if (owned < cost.count) RoleEquiTipsView::SetTipContent(kTreasureEmptyTip);
    } else if (t.select_pos_index == p) {
      if (const ItemConfigRecord* cfg = ItemData::Config(CollectionData::GetTreasureItemIDByIndex(t.select_treasure_index, p));
          cfg && ItemTipService::Instance)
        ItemTipService::Instance->OpenItem(ViewValue::Object(*cfg), EquipTip::FROM_IDENTIFY_TREASURE);
    }
  }
  // Stored only after the tests above, which compare with the previous choice. With position 1
  // chosen, the first click on a levelled position 3 only selects it, and the second opens its
  // item tip. Storing earlier would open the tip on the first click.
  t.select_pos_index = p;
  m->SetTreasurePosIndex(p);
  FlushTreasureEquip();
}

// Draws the chosen position's details from treasure_data, which FlushTreasureView must have filled
// for the current treasure. It changes no selection.
void CollectionView::FlushTreasureEquip() {
  TreasureTab& t = treasure_;
  if (!t.select_pos_index || static_cast<size_t>(*t.select_pos_index) > t.treasure_data.size()) return;
  const int tr = t.select_treasure_index;
  const int p = *t.select_pos_index;
  const TreasurePosRow& pos = t.treasure_data[static_cast<size_t>(p - 1)];
  // A copy, so it stays as it is when treasure_data is replaced.
  t.sword_pos_data = pos;
  const int level = pos.level;
  // 2. The current attributes; before the first level, the first level's names at zero.
  AttrListF cur;
  // A missing record for the current level leads to the zeroed list. At level 0 without a record,
  // the names of level 1 appear with zero values.
  if (std::optional<AttrListF> now = CollectionData::GetTreasureAttr(tr, p, level)) cur = *now;
  else if (!pos.isMaxLevel) cur = RoleAttrFormat::SetZeroAttrList(CollectionData::GetTreasureAttr(tr, p, level + 1).value_or(AttrListF{}));
  if (t.cur_list) t.cur_list->SetDataList(TrRows(cur));
  // 3.
  AttrListF next;
  // At the maximum level the list stays empty and is still handed over, which clears the rows of
  // the position shown before.
  if (!pos.isMaxLevel) next = CollectionData::GetTreasureAttr(tr, p, level + 1).value_or(AttrListF{});
  if (t.next_list) t.next_list->SetDataList(TrRows(next));
  // 4. The next level's cost against the bag.
  bool enough = false;
  Node* line = TreasureWidget("rich_consume");
  const IdentyTreasureCost cost = CollectionData::GetTreasureConsume(tr, p, level + 1);
  // A cost id of 0 means no cost, so no item is looked up. Without a cost item, enough stays false
  // and the button gets no effect.
  if (const ItemConfigRecord* cfg = cost.id ? ItemData::Config(cost.id) : nullptr) {
    const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
    // Owning exactly the cost is enough: 5 of 5 gives green and the button effect, 4 of 5 gives
    // red and none.
    enough = owned >= cost.count;
    const char* colour = owned < cost.count ? "FF0000" : "00FF00";
    TrRich(line, FormatText(TrText("TreasureConsumeDesc"), cost.id, cfg->name, colour, owned, cost.count), kTreasureFontSize,
           COLOR3B.COLOR_FFE9B9);
    if (auto* rich = dynamic_cast<RichText*>(line)) XUI::RichTextSetCenter(rich);
  }
  // 5.
  Node* btn = TreasureWidget("btn_upgrade");
  // The button picture depends on level 0 or above, but both use the same handler and the same
  // UPGRADE request.
  if (auto* b = dynamic_cast<Button*>(btn)) b->loadTextures(ResPath::GetFButtonImg(level == 0 ? "ji_huo" : "wing_upgrade"));
  // The effect is only a hint. Below the maximum level the button stays enabled even when the bag
  // holds too little.
  XUI::SetButtonEffect(btn, enough);
  // 6.
  if (pos.isMaxLevel) TrRich(line, "", kTreasureFontSize, COLOR3B.COLOR_FFE9B9);
  // The maximum-level state is applied last, over whatever the cost step wrote: the cost
  // background goes, the button is disabled and the label appears. Below the maximum the same
  // calls undo this.
  TrShow(TreasureWidget("img_consume_bg"), !pos.isMaxLevel);
  XUI::SetButtonEnabled(btn, !pos.isMaxLevel);
  TrShow(TreasureWidget("lbl_max_level"), pos.isMaxLevel);
}

void CollectionView::OnClickTreasureTips() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(TrText("TreasureTipsDesc"), TrText("TreasureTipsTitle"));
}

// Sends the treasure and position, both counted from 1, and changes nothing on screen; new levels
// appear when the tab is next flushed from the model.
void CollectionView::OnClickTreasureUpgrade() {
  const TreasureTab& t = treasure_;
  // The server judges the cost.
  if (t.select_treasure_index >= 1 && t.select_pos_index)
    CollectionCtrl::SendCSReqIdentifyTreasure(CollectionData::Tr_OpType::UPGRADE, t.select_treasure_index, *t.select_pos_index);
}

void CollectionView::OnClickTreasureCarry() {
  const CollectionData* m = CollectionData::Instance;
  if (!m || treasure_.select_treasure_index < 1) return;
  // A treasure with a position still at 0 (or without positions) cannot be carried.
  if (m->GetTreasureSuitLevel() == 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(TrText("TreasureActTips"));
    return;
  }
  // The tick changes at once with the click, before any answer. The next FlushTreasureView sets it
  // again from the model's GetTreasureModelIndex.
  is_carry = !is_carry;
  TrShow(CarryTick(), is_carry);
  CollectionCtrl::SendCSReqIdentifyTreasure(CollectionData::Tr_OpType::CARRY, treasure_.select_treasure_index);
}

// The rule pages must follow one another in treasure order: treasure 1 opens IdentifyTreasure1,
// treasure 3 the page two after it.
void CollectionView::OnClickTreasureTotalAttr() {
  const int t = treasure_.select_treasure_index;
  if (t < 1 || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::IdentifyTreasure1 + t - 1);
}

// Returns the tab to its unbuilt state. Empty cells let InitTreasureView run again, and index 0
// makes FlushTreasureView and the upgrade, carry and total-attribute handlers return early.
void CollectionView::ReleaseTreasureView() {
  TreasureTab& t = treasure_;
  t.main_effect.reset();
  t.second_effect.reset();
  t.treasure_list.reset();
  t.cur_list.reset();
  t.next_list.reset();
  t.cells.clear();
  t.treasure_data.clear();
  t.sword_pos_data.reset();
  t.select_treasure_index = 0;
  t.select_pos_index.reset();
}
