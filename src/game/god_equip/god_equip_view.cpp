// The god equipment window's frame and its god-cast tab.
//
// Frame: settings and layout rows, the base's hooks, the two-tab bar and its gate registration,
// the flush routing, the one-shot effect and the release.
//
// God-cast tab: the ten god slots with their strengthen levels, the selected slot's large cell,
// stars, attributes now and at the next level, the next level's materials and the strengthen
// button. The levels are the model's (fed by SCGodEquipstrengthenInfo); the tab draws them and
// sends the workshop's god-cast request. Levels above 30 draw the third grade's stars.
#include "game/god_equip/god_equip_view.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/equipment/decompose_screen.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/qiang_hua_next_attr_item.h"
#include "game/equipment/strengthen_pane.h"
#include "game/equipment/god_cast_render.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Prefix and container of the god-cast widgets. GodCastWidget joins the prefix to a name with a
// dot, so "btn_streng" is looked up as "layout_god_cast.btn_streng". The container is the parent
// of the cells, stars and list made below, and finding it is the test for a loaded layout.
constexpr const char* kRoot = "layout_god_cast";
constexpr const char* kTotal = "layout_god_cast_total";
constexpr int kStarCount = 10;
constexpr float kStarSpace = 50;
constexpr float kNextAttrInterval = 5;
constexpr float kAttrLineSpace = 8;
constexpr float kAttrFontSize = 16;
// With one material, its cell and text stand this far left of the strengthen button's x.
constexpr float kOneCellOffset = 50;
constexpr float kOneTextOffset = 30;
// The row layout of the next-level attribute list.
constexpr int kNextAttrRow = 2;

// Without a language table this gives an empty string, so the caller draws a blank text.
std::string Text(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

GodCastStrengthRecord RecordOf(int slot) { return EquipmentData::GetOneGoldCastStrength(slot); }

// A null node or one that is not a RichText fails the cast and is skipped, so callers can pass the
// result of a widget lookup unchecked.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kAttrFontSize);
    XUI::RichTextSetCenter(rich);
  }
}

// The material line of one cost row: "NeedMaterial1" when the bag holds enough, else
// "NeedMaterial2"; empty for an item without config.
std::optional<std::string> MaterialLine(const GodEquipCostEntry& row) {
  const ItemConfigRecord* item = ItemData::Instance ? ItemData::Instance->GetItemConfig(row.id) : nullptr;
  // No value means the item has no config, while an empty string means it has one but no language
  // table is there. UpdateMaterials depends on the difference: no value for the first row stops
  // the update, an empty string does not.
  if (!item) return std::nullopt;
  const int64_t held = ItemData::Instance->GetItemNumInBagById(row.id);
  if (!Language::Instance) return std::string();
  // Holding exactly the needed count is enough: with a count of 5, holding 5 picks "NeedMaterial1"
  // and holding 4 picks "NeedMaterial2".
  return Language::Instance->Format("Equipment", held >= row.count ? "NeedMaterial1" : "NeedMaterial2", item->name,
                                    held, row.count);
}

}  // namespace

// Defined here because the header only forward-declares the cell and list classes, and destroying
// their unique_ptr members needs the complete types.
GodEquipView::GodCastTab::GodCastTab() = default;
GodEquipView::GodCastTab::~GodCastTab() = default;

GodEquipView::GodEquipView() : XuiBaseView(ViewName::GodEquip) {
  def_index = TabIndex::godequip_shenzhu;
  texture_path_list = {"res/xui/title.png", "res/xui/f_equipment.png"};
  SetModal(true);
  is_any_click_close = true;
  const std::vector<int> both(kTabOrder.begin(), kTabOrder.end());
  // The first two layouts serve both tabs; the other two belong to one tab each. A new tab needs
  // its number in kTabOrder, a layout row here and a title below.
  config_tab = {{"common_new_ui_cfg", 1, both},
                {"common_new_ui_cfg", 2, both},
                {"equipment_new_ui_cfg", 11, {TabIndex::godequip_shenzhu}},
                {"equipment_new_ui_cfg", 7, {TabIndex::godequip_decompose}}};
  titlePathIndex = {{TabIndex::godequip_shenzhu, ResPath::GetFTitle("shen_zhu")},
                    {TabIndex::godequip_decompose, ResPath::GetFTitle("feijie_title")}};
}

// Called from this destructor because the members and this class's overrides are still in place
// here; in the base's destructor a virtual call would no longer reach them.
GodEquipView::~GodEquipView() { DeleteMe(); }

// ---------------------------------------------------------------------------------- frame

void GodEquipView::LoadCallBack(int index, int loaded_times) {
  // The bar belongs to the frame and not to a tab, so it is built and registered on the first load
  // only, whichever tab that load is for.
  if (loaded_times <= 1) {
    InitTabbar();
    // The manager is handed a plain pointer while tabbar_ keeps the ownership; ReleaseCallBack
    // withdraws the registration by the view's name.
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::GodEquip, tabbar_.get());
  }
  if (index == TabIndex::godequip_shenzhu) InitGodCast();
  else if (index == TabIndex::godequip_decompose) InitDecompose();
}

// Every show of a tab (an open, a switch) starts the decompose screens with an empty selection.
void GodEquipView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // Emptied before the flush is requested, so the redraw reads the cleared selection and not the
  // one left from the last show.
  if (EquipmentData::Instance) EquipmentData::Instance->ClearAllComposeEquipemnt();
  Flush(index);
}

void GodEquipView::OpenCallBack() { PlayOpenCloseSound(); }

void GodEquipView::CloseCallBack() { PlayOpenCloseSound(); }

void GodEquipView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (!param_t.count("all")) return;
  if (index == TabIndex::godequip_shenzhu) FlushCodCast();
  else if (index == TabIndex::godequip_decompose) FlushDecompose();
}

void GodEquipView::ReleaseCallBack() {
  // This plain pointer aliases the bar owned by tabbar_ (set at the end of InitTabbar), so it is
  // cleared before the owner destroys the bar.
  tabbar = nullptr;
  tabbar_.reset();
  ReleaseDecompose();
  ReleaseGodCast();
  play_eff.reset();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::GodEquip);
}

void GodEquipView::InitTabbar() {
  Node* root = GetRootNode();
  // A second call keeps the existing bar, and without a root node there is nothing to attach one
  // to.
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // One name prefix per tab, in the order of kTabOrder: the god-cast picture first, then
  // decompose. SetTabIndexes below pairs pictures and tab numbers by position, so reordering one
  // list without the other would put the wrong picture on a tab.
  for (const char* pattern : {"god_equip_tab_1_", "equipment_lunhui_tab_3_"}) {
    const std::string name(pattern);
    images.emplace_back(ResPath::GetFTabbar(name + "normal"), ResPath::GetFTabbar(name + "select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              true, images);
  // The bar's positions are the tabs' own numbers.
  tabbar_->SetTabIndexes(std::vector<int>(kTabOrder.begin(), kTabOrder.end()));
  // Comes after SetTabIndexes because the argument is a tab number, which the bar can match to a
  // button only once it has the numbers.
  tabbar_->ChangeToIndex(TabIndex::godequip_shenzhu);
  tabbar_->SetSpaceInterval(kTabbarSpace);
  tabbar = tabbar_.get();
}

void GodEquipView::SelectTabCallback(int index) {
  // A selection the bar reports while the window is not open switches nothing.
  if (IsOpen()) ChangeToIndex(index);
}

void GodEquipView::SetShowPlayEff(int eff_id, float x, float y) {
  if (!GetRootNode()) return;
  PlayUiEffect(eff_id, x, y);
}

// ---------------------------------------------------------------------------------- god cast

Node* GodEquipView::GodCastWidget(const std::string& name) const { return GetWidget(std::string(kRoot) + "." + name); }

// Builds the tab in an order that matters: the slot is set first because the large cell is created
// from it, and the first material text's place is read before UpdateMaterials can move that text.
// The Create steps skip what already exists or has no placeholder in the layout.
void GodEquipView::InitGodCast() {
  // Without the container the tab stays unbuilt. UpdateGodCastInfo tests the same widget, so later
  // flushes do nothing either.
  if (!GodCastWidget(kTotal)) {
    ErrorLog("[GodEquipView] the god-cast tab's layout is missing");
    return;
  }
  god_cast_.god_cast_slot = 1;
  if (Node* text1 = GodCastWidget("rich_need_material_1")) god_cast_.text1_home = text1->getPosition();
  CreateGodCastCells();
  CreateMaterialCells();
  CreateStars();
  CreateNextAttrList();
  for (const char* name : {"rich_cur_attr", "rich_next_attr"})
    if (auto* rich = dynamic_cast<RichText*>(GodCastWidget(name))) {
      rich->setVerticalSpace(kAttrLineSpace);
      XUI::RichTextSetCenter(rich);
    }
  XUI::AddClickEventListener(GodCastWidget("btn_streng"), [this] { OnClickStrengthen(); });
  XUI::AddClickEventListener(GodCastWidget("btn_total_attr"), [this] { OnClickTotalAttr(); }, true);
  XUI::AddClickEventListener(GodCastWidget("btn_explain"), [this] { OnClickRules(); });
}

// Each slot cell is as large as the selected cell and centred on its placeholder.
void GodEquipView::CreateGodCastCells() {
  GodCastTab& t = god_cast_;
  Node* total = GodCastWidget(kTotal);
  const auto select_ph = ph_list.find("ph_select_cell");
  // The selected cell's placeholder gives the size for all the cells, so without it not even the
  // slot cells are made.
  if (!total || select_ph == ph_list.end()) return;
  const Size size = select_ph->second.size;
  for (int slot = 1; slot <= GOD_EQUIP_STRENGTH_INDEX::StrengthCount; ++slot) {
    auto ph = ph_list.find("ph_qhcell_" + std::to_string(slot));
    if (ph == ph_list.end() || t.god_cast_cells.count(slot)) continue;
    const Rect r = ph->second;
    auto cell = std::make_unique<GodCastRender>();
    cell->SetIndex(slot);
    cell->SetContentSize(size);
    cell->SetLevelLabel(GodCastRender::LabelPlace::Below);
    // Half the difference in size is added to the placeholder's origin, and it may be negative: a
    // cell 100 wide on a placeholder at x 200 and 80 wide stands at 200 + (80 - 100) / 2 = 190,
    // reaching 10 past both sides.
    cell->SetPosition(r.origin.x + (r.size.width - size.width) / 2, r.origin.y + (r.size.height - size.height) / 2);
    cell->AddTo(total);
    cell->SetGodRecord(RecordOf(slot));
    // The click handler needs a plain pointer because the unique_ptr is moved into the map below.
    // The move leaves the cell at the same address, and the pointer holds until ReleaseGodCast
    // clears the map.
    GodCastRender* raw = cell.get();
    XUI::AddClickEventListener(raw->GetView(), [this, raw] { OnClickGodCastCell(raw); }, true);
    t.god_cast_cells[slot] = std::move(cell);
  }
  // The slot loop skips cells it already made; this does the same for the single large cell.
  if (t.cur_god_cast_cell) return;
  t.cur_god_cast_cell = std::make_unique<GodCastRender>();
  t.cur_god_cast_cell->SetIndex(t.god_cast_slot);
  t.cur_god_cast_cell->SetContentSize(size);
  t.cur_god_cast_cell->SetLevelLabel(GodCastRender::LabelPlace::Above);
  t.cur_god_cast_cell->SetPosition(select_ph->second.origin.x, select_ph->second.origin.y);
  t.cur_god_cast_cell->AddTo(total);
  t.cur_god_cast_cell->SetGodRecord(RecordOf(t.god_cast_slot));
}

void GodEquipView::CreateMaterialCells() {
  Node* total = GodCastWidget(kTotal);
  if (!total) return;
  for (size_t i = 0; i < god_cast_.material_cells.size(); ++i) {
    // Placeholder names count from 1 and the array from 0, so material_cells[0] takes
    // "ph_need_cell_1".
    auto ph = ph_list.find("ph_need_cell_" + std::to_string(i + 1));
    std::unique_ptr<BaseCell>& cell = god_cast_.material_cells[i];
    if (ph == ph_list.end() || cell) continue;
    cell = std::make_unique<BaseCell>();
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->SetLockIconVisible(false);
    cell->AddTo(total);
    if (Layout* v = cell->GetView()) v->setScale(0.5f);
  }
}

void GodEquipView::CreateStars() {
  GodCastTab& t = god_cast_;
  auto ph = ph_list.find("ph_qh_star");
  Node* total = GodCastWidget(kTotal);
  if (ph == ph_list.end() || !total || !t.stars.empty()) return;
  for (int k = 0; k < kStarCount; ++k) {
    // The placeholder marks the first star only; the others follow at 50 px steps, so the tenth is
    // 9 * 50 = 450 to its right.
    auto star = XUI::CreateImageView(ph->second.origin.x + kStarSpace * static_cast<float>(k), ph->second.origin.y,
                                     ResPath::GetFCommon("img_star_3"));
    star->setName("img_gc_star_" + std::to_string(k + 1));
    t.stars.emplace_back(total->addChild(std::move(star)));
  }
}

void GodEquipView::CreateNextAttrList() {
  GodCastTab& t = god_cast_;
  auto ph = ph_list.find("ph_nextAttr_list");
  Node* total = GodCastWidget(kTotal);
  if (ph == ph_list.end() || !total || t.next_attr_list) return;
  const LayoutTablePtr table = UiLayoutTables::Get("equipment_new_ui_cfg");
  // A table that is not loaded gives a null row, and the list is still created with it.
  const LayoutRecord* row = table ? table->Get(kNextAttrRow) : nullptr;
  const Rect r = ph->second;
  t.next_attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                      [] { return std::make_unique<QiangHuaNextAttrItem>(); }, row);
  t.next_attr_list->SetItemsInterval(kNextAttrInterval);
  t.next_attr_list->SetJumpDirection(ListView::Top);
  t.next_attr_list->AddTo(total);
}

void GodEquipView::FlushCodCast() { UpdateGodCastInfo(); }

void GodEquipView::UpdateGodCastInfo() {
  GodCastTab& t = god_cast_;
  if (!GodCastWidget(kTotal)) return;
  const int slot = t.god_cast_slot;
  // 1. The slot cells.
  for (auto& [s, cell] : t.god_cast_cells) {
    // Every cell is told its state, not just the new one, so that the previously selected cell
    // loses its mark.
    cell->SetSelect(s == slot);
    cell->SetGodRecord(RecordOf(s));
  }
  // 2. The level effect when the selected slot's level moved since the last redraw.
  const GodCastStrengthRecord record = RecordOf(slot);
  const int level = record.strengthen_level;
  // Without an old level, on the first redraw or right after a slot was clicked, no effect plays.
  // With the same slot kept, a step from 4 to 5 plays it once, because the new level is stored
  // straight after.
  if (t.old_god_cast_level && *t.old_god_cast_level != level) SetShowPlayEff(kLevelEffect, kLevelEffectX, kLevelEffectY);
  t.old_god_cast_level = level;
  // 3. The large cell.
  if (t.cur_god_cast_cell) {
    t.cur_god_cast_cell->SetIndex(slot);
    t.cur_god_cast_cell->SetGodRecord(record);
  }
  // 4 - 5. Attributes now (level 0: the first level's at 0) and at the next level.
  const AttrList* cur = EquipmentData::GetGodCastStrengthenAttrCfg(slot, level);
  // Null when no level follows. The text below then says the top is reached, and UpdateMaterials
  // finds the cost for the same level + 1.
  const AttrList* next = EquipmentData::GetGodCastStrengthenAttrCfg(slot, level + 1);
  StrengthenPane::LevelAttrs attrs = StrengthenPane::FormatLevelAttrs(cur, next);
  SetRich(GodCastWidget("rich_cur_attr"), attrs.now);
  if (t.next_attr_list) t.next_attr_list->SetDataList(std::move(attrs.next_rows));
  // Written in both cases: the empty string wipes the top-level text left by a slot shown before
  // this one.
  SetRich(GodCastWidget("rich_next_attr"), next ? "" : Text("Common", "AlreadyTopLv"));
  // 6. Stars.
  StrengthenPane::ShowStars(t.stars, level,
                            [](int grade, bool lit) { return StrengthenPane::GradeStarImage(grade, lit, true); });
  // 7. Materials and the button.
  UpdateMaterials(slot, level);
}

// Shows what the step from level to level + 1 costs and lays the widgets out for one or two
// materials. It moves widgets that are shared by all slots, so both layouts set the first
// material's place again.
void GodEquipView::UpdateMaterials(int slot, int level) {
  GodCastTab& t = god_cast_;
  Node* button = GodCastWidget("btn_streng");
  const GodEquipCostList* rows = EquipmentData::GetGodCastConsume(slot, level + 1);
  if (!rows || rows->empty()) {
    // At the top the material widgets keep what they showed.
    XUI::SetButtonEnabled(button, false);
    return;
  }
  const std::optional<std::string> first = MaterialLine((*rows)[0]);
  // Nothing has been changed up to here, so the material widgets and the button stay as they were
  // for a first item without config.
  if (!first) {
    DebugLog("[GodEquipView] god-cast cost of slot ", slot, " level ", level + 1, " names item ", (*rows)[0].id,
             " without an item config");
    return;
  }
  Node* text1 = GodCastWidget("rich_need_material_1");
  Node* text2 = GodCastWidget("rich_need_material_2");
  SetRich(text1, *first);
  if (t.material_cells[0]) {
    ItemRecord shown;
    shown.item_id = (*rows)[0].id;
    t.material_cells[0]->SetData(shown);
  }
  // Stays empty for a single material, or when the second row gives no text. The lines at the end
  // use that emptiness to hide the second cell and its text together.
  std::string second;
  auto ph1 = ph_list.find("ph_need_cell_1");
  if (rows->size() >= 2) {
    if (t.material_cells[1]) {
      ItemRecord shown;
      shown.item_id = (*rows)[1].id;
      t.material_cells[1]->SetData(shown);
    }
    second = MaterialLine((*rows)[1]).value_or(std::string());
    // Back to the layout's places beside the second material.
    if (t.material_cells[0] && ph1 != ph_list.end())
      t.material_cells[0]->SetPosition(ph1->second.origin.x, ph1->second.origin.y);
    // Uses the place saved by InitGodCast, because the one-material layout may have moved the text
    // for the slot shown before.
    if (text1 && t.text1_home) text1->setPosition(t.text1_home->x, t.text1_home->y);
  } else if (button) {
    // Only x changes; the cell keeps its placeholder's y and the text its own. With the button at
    // x 400, the cell goes to 350 and the text to 370.
    const float bx = button->getPosition().x;
    if (t.material_cells[0] && ph1 != ph_list.end()) t.material_cells[0]->SetPosition(bx - kOneCellOffset, ph1->second.origin.y);
    if (text1) text1->setPosition(bx - kOneTextOffset, text1->getPosition().y);
  }
  SetRich(text2, second);
  if (t.material_cells[1]) t.material_cells[1]->SetVisible(!second.empty());
  if (text2) text2->setVisible(!second.empty());
  // Enabled again here because a slot at its top level, shown earlier, may have left the button
  // disabled.
  XUI::SetButtonEnabled(button, true);
}

void GodEquipView::OnClickGodCastCell(GodCastRender* cell) {
  if (!cell || !cell->HasData()) return;
  // Forgotten before the redraw, or the difference between two slots' levels would count as a
  // level change: going from a slot at 12 to one at 5 would play the effect.
  god_cast_.old_god_cast_level.reset();
  god_cast_.god_cast_slot = cell->GetIndex();
  UpdateGodCastInfo();
}

// Sends the slot number alone. No level or widget changes here; the tab shows a new level when a
// later redraw reads it from the model.
void GodEquipView::OnClickStrengthen() { EquipmentCtrl::SendGodEquipCastReq(god_cast_.god_cast_slot); }

void GodEquipView::OnClickTotalAttr() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::GodCast);
}

void GodEquipView::OnClickRules() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(Text("GodEquip", "GodCastContent"), Text("GodEquip", "GodCastTitle"));
}

// Returns the tab to its unbuilt state. Clearing the cells, stars and list lets the Create steps
// build them again, since they skip whatever exists, and dropping text1_home makes the next
// InitGodCast read it from the new layout.
void GodEquipView::ReleaseGodCast() {
  GodCastTab& t = god_cast_;
  t.god_cast_cells.clear();
  t.cur_god_cast_cell.reset();
  for (auto& cell : t.material_cells) cell.reset();
  t.next_attr_list.reset();
  t.stars.clear();
  t.god_cast_slot = 1;
  t.old_god_cast_level.reset();
  t.text1_home.reset();
}
