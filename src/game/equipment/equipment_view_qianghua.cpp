// The workshop window's strengthen tab: the ten strengthenable positions with their levels, the
// selected position with its stars, the success rate of the next level, the attributes now and
// at the next level, the material and bound-coin cost, the auto-buy tick and the strengthen
// button. The levels are the workshop model's; the tab only draws them and sends the requests.
//
// Widgets are reached by their qualified names ("layout_qianghua.<name>"), so another tab's
// widget of the same name never stands in for the tab's own.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/qiang_hua_next_attr_item.h"
#include "game/equipment/qianghua_render.h"
#include "game/equipment/strengthen_pane.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/actions.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Builds, refreshes and tears down one page of the equipment window, with its state held in
// qianghua_. QianghuaInit creates the widgets, asks for the records and draws once; later draws go
// through UpdateQiangHuaInfo, which reads the model again for strengthen_slot. A click on another
// position changes strengthen_slot at once and starts a swap animation, and EndQianghuaSwap
// refreshes the page when the animation ends. While on_qh_action is set, further position clicks
// are ignored. QianghuaDelete must run before a second init can build a fresh set of widgets,
// because most of them are created only when their holder is empty.
constexpr const char* kRoot = "layout_qianghua";
constexpr int kStarCount = 10;
constexpr float kStarSpace = 50;
constexpr float kNextAttrInterval = 5;
constexpr float kAttrLineSpace = 8;
constexpr float kAttrFontSize = 18;
constexpr float kSuccessDigitSpace = -5;
constexpr double kSwapSeconds = 0.5;
constexpr int kLevelEffect = 907;
constexpr float kLevelEffectX = 450;
constexpr float kLevelEffectY = 420;
constexpr float kFailX = 80;
constexpr float kFailY = 30;
constexpr int kMaterialRoad = 2;
constexpr int kActCellZ = 50;

// (off, on) star images of a grade.
struct StarImages {
  const char* off;
  const char* on;
};
// Indexed by grade. Grades 2 to 4 share one unlit image and differ only in the lit one. StarImage
// takes its upper bound from the size of this table, so a new row extends the accepted range by
// itself.
constexpr StarImages kStars[] = {{"img_star_4", "img_star_3"},
                                 {"img_yue_2", "img_yue_1"},
                                 {"img_yang_2", "img_yang_1"},
                                 {"img_yang_2", "img_yang_3"},
                                 {"img_yang_2", "img_yang_4"}};

// Gives an empty path for a grade outside the table, so callers must expect one. StarImage(1,
// true) gives the path of img_yue_1, while grade 5 gives an empty string.
std::string StarImage(int grade, bool lit) {
  if (grade < 0 || grade >= static_cast<int>(std::size(kStars))) return {};
  return ResPath::GetFCommon(lit ? kStars[grade].on : kStars[grade].off);
}

std::string Text(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// Without the model the record still carries its slot, because OnClickQianghuaCell reads the slot
// back from the cell's record to learn which position was clicked.
EQUIP_STRENGTHEN_INFO RecordOf(int slot) {
  if (EquipmentData::Instance) return EquipmentData::Instance->GetOneStrengthList(slot);
  EQUIP_STRENGTHEN_INFO r;
  r.slot = slot;
  return r;
}

// The number of PropList entries is the highest level: with 50 entries, level 50 is the top.
// Without the table the result is 0, so a level of 0 already counts as the top and the strengthen
// button is disabled.
int TopLevel() { return EquipPosStrongConfig ? static_cast<int>(EquipPosStrongConfig->PropList.size()) : 0; }

// The cast turns a missing widget, or one of another kind, into a no-op, so callers pass lookup
// results without checking them.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kAttrFontSize);
    XUI::RichTextSetCenter(rich);
  }
}

}  // namespace

using RoleAttrFormat::ToAttrListF;

EquipmentView::QianghuaTab::QianghuaTab() = default;
EquipmentView::QianghuaTab::~QianghuaTab() = default;

// Null when the slot has no cell, as for a position whose placeholder is absent from the layout.
// The swap then falls back to another point.
Node* EquipmentView::QianghuaCellView(int slot) const {
  auto it = qianghua_.qianghua_cells.find(slot);
  return it != qianghua_.qianghua_cells.end() && it->second ? it->second->GetView() : nullptr;
}

// ---------------------------------------------------------------------------------- init

void EquipmentView::QianghuaInit() {
  QianghuaTab& t = qianghua_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kRoot) + "." + name); };
  Node* layout = GetWidget(kRoot);
  Node* total = W("layout_equip_total");
  // Both nodes are needed as parents further down: the page for the list, stars and material cell,
  // the inner layout for the position cells. Nothing has been created yet when this returns.
  if (!layout || !total) {
    ErrorLog("[EquipmentView] the strengthen tab's layout is missing");
    return;
  }
  // 1. The next-level attribute list, its rows from the row layout.
  if (auto ph = ph_list.find("ph_nextAttr_list"); ph != ph_list.end() && !t.qianghua_next_attr_list) {
    const LayoutTablePtr table = UiLayoutTables::Get("equipment_new_ui_cfg");
    const LayoutRecord* row = table ? table->Get(2) : nullptr;
    const Rect r = ph->second;
    t.qianghua_next_attr_list =
        ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                         [] { return std::make_unique<QiangHuaNextAttrItem>(); }, row);
    t.qianghua_next_attr_list->SetItemsInterval(kNextAttrInterval);
    t.qianghua_next_attr_list->SetJumpDirection(ListView::Top);
    t.qianghua_next_attr_list->AddTo(layout);
  }
  // 2. The tick starts off; the cells are made anew.
  t.isQiangHuaAutoBuy = false;
  // The cells have no "already made" guard like the other widgets, so the old ones go before the
  // loop below fills the map again.
  t.qianghua_cells.clear();
  // 3. The success rate.
  if (auto ph = ph_list.find("ph_success_rotate"); ph != ph_list.end() && !t.success_rate) {
    t.success_rate = std::make_unique<NumberBar>();
    t.success_rate->SetRootPath(ResPath::GetFUINumberRoot() + "equipment_");
    t.success_rate->SetGravity(0);
    t.success_rate->SetSpace(kSuccessDigitSpace);
    t.success_rate->SetHasPercent(true);
    // The page takes over the view node, while success_rate stays with the tab as the object that
    // later changes the digits.
    Node* bar = layout->addChild(t.success_rate->TakeView());
    bar->setPosition(ph->second.origin);
  }
  // 4. The position cells (none for the decoration) and the selected position.
  const auto select_ph = ph_list.find("ph_select_cell");
  // The small cells take the size of the selected one too, which gives the moving cells of a swap
  // one size for both ends. A missing placeholder falls back to a square of the standard cell
  // size.
  const Size cell_size = select_ph != ph_list.end() ? select_ph->second.size : Size(BaseCell::kSize, BaseCell::kSize);
  // The upper bound is inclusive. Slots count from 0 but placeholder names from 1, so slot 0 sits
  // at ph_qhcell_1; a slot without a placeholder gets no cell.
  for (int slot = 0; slot <= STRENGTH_INDEX::StrengthCount; ++slot) {
    if (IsCancelEquipIndex(slot)) continue;
    auto ph = ph_list.find("ph_qhcell_" + std::to_string(slot + 1));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<QianghuaRender>();
    cell->SetContentSize(cell_size);
    cell->SetLevelLabel(QianghuaRender::LabelPlace::Below);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->AddTo(total);
    cell->SetRecord(RecordOf(slot));
    // The click handler needs a pointer that stays valid after the unique_ptr moves into the map.
    // The move does not relocate the cell itself, so raw holds until the map drops the cell.
    QianghuaRender* raw = cell.get();
    XUI::AddClickEventListener(raw->GetView(), [this, raw] { OnClickQianghuaCell(raw); }, true);
    t.qianghua_cells[slot] = std::move(cell);
  }
  if (select_ph != ph_list.end() && !t.cur_qianghua_cell) {
    t.cur_qianghua_cell = std::make_unique<QianghuaRender>();
    t.cur_qianghua_cell->SetContentSize(cell_size);
    t.cur_qianghua_cell->SetLevelLabel(QianghuaRender::LabelPlace::Above);
    t.cur_qianghua_cell->SetPosition(select_ph->second.origin.x, select_ph->second.origin.y);
    t.cur_qianghua_cell->AddTo(total);
    t.cur_qianghua_cell->SetRecord(RecordOf(t.strengthen_slot));
  }
  // 5. The material cell, at half size.
  if (auto ph = ph_list.find("ph_need_cell"); ph != ph_list.end() && !t.one_cell) {
    t.one_cell = std::make_unique<BaseCell>();
    t.one_cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    t.one_cell->AddTo(layout);
    if (Layout* v = t.one_cell->GetView()) v->setScale(0.5f);
  }
  // 6. Ten stars in a row.
  if (auto ph = ph_list.find("ph_qh_star"); ph != ph_list.end() && t.stars.empty()) {
    for (int k = 0; k < kStarCount; ++k) {
      // Star k stands 50 units to the right of the one before: the first at the placeholder, the
      // tenth 450 units on. The widget names count from 1.
      auto star = XUI::CreateImageView(ph->second.origin.x + kStarSpace * static_cast<float>(k), ph->second.origin.y,
                                       ResPath::GetFCommon("img_star_3"));
      star->setName("img_qh_star_" + std::to_string(k + 1));
      t.stars.emplace_back(layout->addChild(std::move(star)));
    }
  }
  // 7. The buttons and the two attribute texts.
  XUI::AddClickEventListener(W("btn_streng"), [this] { OnClickQhHandler(); });
  XUI::AddClickEventListener(W("btn_explain"), [this] { OnClickQhOrFsTipHandler(); });
  XUI::AddClickEventListener(W("btn_total_attr"), [this] { OpenTips(RoleRuleTipsView::EquipStreng); }, true);
  XUI::AddClickEventListener(W("btn_nohint_checkbox"), [this] { OnClickQhAutoUse(); });
  // Must agree with isQiangHuaAutoBuy, which was set to false above, since the strengthen click
  // reads the tick from the visibility of this node.
  if (Node* hook = W("img_hook")) hook->setVisible(false);
  for (const char* name : {"rich_cur_attr", "rich_next_attr"})
    if (auto* rich = dynamic_cast<RichText*>(W(name))) {
      rich->setVerticalSpace(kAttrLineSpace);
      XUI::RichTextSetCenter(rich);
    }
  // 8 - 10.
  UpdateShowCells();
  // Only a request: the draw on the next line does not wait for an answer and shows what the model
  // holds now.
  EquipmentCtrl::SendEquipStrengthen(EQUIP_POS_STRENG_OPTYPE::GET_INFO, 0, 0);
  OnClickShowQiangHuaEquips();
}

// ---------------------------------------------------------------------------------- flush

// The selection goes first, so "strengthen_change" with "all" in one delivery shows the new one.
void EquipmentView::QianghuaOnFlush(const XuiFlushParam& param_t, int /*index*/) {
  // Only moves strengthen_slot. Nothing is redrawn for it unless "all" is delivered as well.
  if (param_t.count("strengthen_change")) UpdateSelectMinLevelCell();
  // Has to precede the "all" refresh below, which disables the strengthen button as long as
  // auto_strengthen is set.
  if (param_t.count("stop_strengthen")) qianghua_.auto_strengthen = false;
  if (param_t.count("strengthen_fail")) {
    Node* btn = GetWidget(std::string(kRoot) + ".btn_streng");
    if (btn && SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingText(btn, Text("Equipment", "StrengthFail"), kFailX, kFailY);
  }
  if (param_t.count("all")) UpdateQiangHuaInfo();
}

// Redraws the whole page for strengthen_slot. Steps 1 to 10 run on each call; step 11 can end the
// refresh early, and then the button keeps its previous state.
void EquipmentView::UpdateQiangHuaInfo() {
  QianghuaTab& t = qianghua_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kRoot) + "." + name); };
  // Without the page there is nothing to draw, and old_strengthen_level stays as it was for the
  // next real refresh.
  if (!GetWidget(kRoot)) return;
  // 1 - 3.
  CheckShowAutoBuy();
  const int slot = t.strengthen_slot;
  for (auto& [s, cell] : t.qianghua_cells) {
    cell->SetSelect(s == slot);
    cell->SetRecord(RecordOf(s));
  }
  if (Node* hook = W("img_hook")) hook->setVisible(t.isQiangHuaAutoBuy);
  // 4 - 6.
  const EQUIP_STRENGTHEN_INFO record = RecordOf(slot);
  const int level = record.strengthen_level;
  const bool is_top = level >= TopLevel();
  // Plays the effect when the level differs from the one drawn last. The value is empty after a
  // click on another position and after a release, so going by click from a level 12 position to a
  // level 5 one plays nothing, while a refresh from 12 to 13 does.
  if (t.old_strengthen_level && *t.old_strengthen_level != level) SetShowPlayEff(kLevelEffect, kLevelEffectX, kLevelEffectY);
  t.old_strengthen_level = level;
  if (t.cur_qianghua_cell) t.cur_qianghua_cell->SetRecord(record);
  // 7 - 8. Attributes now and at the next level.
  const AttrList* next = EquipmentData::GetStrengthenAttrCfg(slot, level + 1);
  const AttrList* cur = EquipmentData::GetStrengthenAttrCfg(slot, level);
  StrengthenPane::LevelAttrs attrs = StrengthenPane::FormatLevelAttrs(cur, next);
  SetRich(W("rich_cur_attr"), attrs.now);
  // The next rows are moved out of attrs here, so attrs.next_rows must not be used afterwards.
  if (t.qianghua_next_attr_list) t.qianghua_next_attr_list->SetDataList(std::move(attrs.next_rows));
  // This text and the list take turns: with a next level the text is emptied, without one it says
  // that the top is reached.
  SetRich(W("rich_next_attr"), next ? "" : Text("Common", "AlreadyTopLv"));
  // 9. Stars; a grade without images leaves them as they are.
  StrengthenPane::ShowStars(t.stars, level, StarImage);
  // 10. The success rate of the next level.
  if (t.success_rate) {
    // The rate belongs to the step being attempted: a position at level 4 shows the entry for
    // level 5. Without an entry, as at the top level, the number shown is 0.
    const int32_t* rate = EquipPosStrongConfig ? Nth(EquipPosStrongConfig->PropList, level + 1) : nullptr;
    t.success_rate->SetNumber(rate ? *rate : 0);
  }
  // 11. The cost: kept as it was without a row; a material without an item config is a data
  // error that stops the refresh here.
  const EquipmentData::StrengthenCost cost = EquipmentData::GetStrengthenConsume(slot, level + 1);
  if (!cost.IsZero()) {
    const std::optional<StrengthenPane::CostLines> lines = StrengthenPane::FormatCost(cost);
    if (!lines) {
      DebugLog("[EquipmentView] strengthen cost of slot ", slot, " level ", level + 1, " names item ", cost.item_id,
               " without an item config");
      // Level, attributes, stars and rate are already redrawn by now; the cost texts,
      // materialIsEnough and the button stay from the previous refresh.
      return;
    }
    // OnClickQhHandler uses this to choose between sending the request and opening the material
    // view, so it is only as fresh as the last refresh that found a cost.
    t.materialIsEnough = lines->enough;
    if (Language::Instance) {
      SetRich(W("rich_need_material"), lines->material);
      SetRich(W("rich_need_species"), lines->coin);
    }
    if (t.one_cell) {
      ItemRecord shown;
      shown.item_id = cost.item_id;
      t.one_cell->SetData(shown);
    }
    XUI::SetButtonEnabled(W("btn_streng"), true);
  }
  // 12. The button.
  if (is_top) {
    XUI::SetButtonEnabled(W("btn_streng"), false);
    t.auto_strengthen = false;
  } else {
    // The button stays disabled during auto strengthening. The "stop_strengthen" flag, or choosing
    // another position, clears auto_strengthen, and the next refresh enables the button again.
    XUI::SetButtonEnabled(W("btn_streng"), !t.auto_strengthen);
  }
}

// ---------------------------------------------------------------------------------- player

void EquipmentView::OnClickQianghuaCell(BaseRender* cell) {
  QianghuaTab& t = qianghua_;
  auto* render = dynamic_cast<QianghuaRender*>(cell);
  const EQUIP_STRENGTHEN_INFO* r = render ? render->GetRecord() : nullptr;
  // Clicks during a running swap are dropped, because both moving cells and strengthen_slot are
  // already in use by it.
  if (!r || t.on_qh_action) return;
  const int new_slot = r->slot;
  const int old_slot = t.strengthen_slot;
  if (new_slot == old_slot) return;
  Node* total = GetWidget(std::string(kRoot) + ".layout_equip_total");
  Node* select_view = t.cur_qianghua_cell ? t.cur_qianghua_cell->GetView() : nullptr;
  Node* new_view = render->GetView();
  Node* old_view = QianghuaCellView(old_slot);
  // Each node the swap needs is checked before any state changes. Returning after on_qh_action was
  // set would leave it set with no animation to clear it, and the positions would stop answering
  // clicks.
  if (!total || !select_view || !new_view) return;
  // The next refresh shows another position, whose different level must not be taken for a level
  // gain.
  t.old_strengthen_level.reset();
  t.auto_strengthen = false;
  t.on_qh_action = true;
  // Changed before the animation starts, so a refresh during the swap, and EndQianghuaSwap after
  // it, both read the new slot.
  t.strengthen_slot = new_slot;

  const Vec2 select_pos = select_view->getPosition();
  const Vec2 new_pos = new_view->getPosition();
  // If the old slot has no cell of its own, the selected position's point stands in for it.
  const Vec2 old_pos = old_view ? old_view->getPosition() : select_pos;
  // The two moving cells are made at the first swap and reused by later ones until the release.
  // They are added at their own z-order inside the same parent as the cells, so all positions
  // share one coordinate space.
  for (auto* act : {&t.qh_act_cell1, &t.qh_act_cell2}) {
    if (*act) continue;
    *act = std::make_unique<QianghuaRender>();
    (*act)->SetContentSize(select_view->getContentSize());
    (*act)->AddTo(total, kActCellZ);
  }
  // The first moving cell shows the slot being left, the second the slot being chosen.
  t.qh_act_cell1->SetRecord(RecordOf(old_slot));
  t.qh_act_cell2->SetRecord(RecordOf(new_slot));
  // The window outlives its tab's nodes: the release drops the moving cells, and their actions
  // with them, before the window goes.
  StrengthenPane::RunSwap(*t.qh_act_cell1, *t.qh_act_cell2, select_pos, new_pos, old_pos, kSwapSeconds,
                          [this] { EndQianghuaSwap(); });
}

// Runs when the swap finishes. The selected cell gets the new record before the second moving cell
// is hidden, so the old position does not show through. The full refresh comes last and brings the
// selection marks, attributes and cost to the new slot.
void EquipmentView::EndQianghuaSwap() {
  QianghuaTab& t = qianghua_;
  if (t.cur_qianghua_cell) t.cur_qianghua_cell->SetRecord(RecordOf(t.strengthen_slot));
  if (t.qh_act_cell2) t.qh_act_cell2->SetVisible(false);
  t.on_qh_action = false;
  UpdateQiangHuaInfo();
}

void EquipmentView::OnClickQhHandler() {
  const QianghuaTab& t = qianghua_;
  Node* hook = GetWidget(std::string(kRoot) + ".img_hook");
  const bool auto_buy = hook && hook->isVisible();
  // Short material only blocks the request while auto-buy is off; the player then gets the common
  // road view instead. With the tick on, the request goes out with the auto-buy argument set to 1.
  if (!auto_buy && t.materialIsEnough == false) {
    if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(kMaterialRoad);
    return;
  }
  // The slot is converted by GetEquipIndex for the request, whereas the model and the cells are
  // addressed by the slot itself.
  EquipmentCtrl::SendEquipStrengthen(EQUIP_POS_STRENG_OPTYPE::STRENG, EquipmentData::GetEquipIndex(t.strengthen_slot),
                                     t.isQiangHuaAutoBuy ? 1 : 0);
}

// Flag and tick change together, because the strengthen click reads both: the tick to decide
// whether to send, the flag as the argument. A refresh redraws the tick from the flag.
void EquipmentView::OnClickQhAutoUse() {
  qianghua_.isQiangHuaAutoBuy = !qianghua_.isQiangHuaAutoBuy;
  if (Node* hook = GetWidget(std::string(kRoot) + ".img_hook")) hook->setVisible(qianghua_.isQiangHuaAutoBuy);
}

void EquipmentView::OnClickQhOrFsTipHandler() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(Text("Equipment", "StrengthDetail"), Text("Equipment", "StrengthTitle"));
}

void EquipmentView::OpenTips(int tip_type) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, tip_type);
}

// Finds the position with the lowest level, starting from the weapon. The comparison is strict, so
// a tie keeps the weapon or else the lowest slot number: with the weapon at 5 and two others at 3,
// the first of those two is selected; with all at 5, the weapon is.
void EquipmentView::UpdateSelectMinLevelCell() {
  int min_level = RecordOf(STRENGTH_INDEX::Weapon).strengthen_level;
  int min_slot = STRENGTH_INDEX::Weapon;
  for (int slot = 0; slot <= STRENGTH_INDEX::StrengthCount; ++slot) {
    // This position takes no part, otherwise its level could win the minimum and it would become
    // the selected one.
    if (slot == CancelEquipIndex[0]) continue;
    const int level = RecordOf(slot).strengthen_level;
    if (level < min_level) {
      min_level = level;
      min_slot = slot;
    }
  }
  qianghua_.strengthen_slot = min_slot;
}

void EquipmentView::CheckShowAutoBuy() {
  for (const char* name : {"layout_qh_auto_hook", "lbl_use_gold"})
    if (Node* n = GetWidget(std::string(kRoot) + "." + name)) n->setVisible(true);
}

void EquipmentView::UpdateShowCells() {
  for (auto& [slot, cell] : qianghua_.qianghua_cells) cell->SetVisible(true);
  if (qianghua_.cur_qianghua_cell) qianghua_.cur_qianghua_cell->SetVisible(true);
}

void EquipmentView::OnClickShowQiangHuaEquips() {
  UpdateShowCells();
  UpdateQiangHuaInfo();
}

// ---------------------------------------------------------------------------------- release

void EquipmentView::QianghuaDelete() {
  QianghuaTab& t = qianghua_;
  t.qianghua_cells.clear();
  t.cur_qianghua_cell.reset();
  t.qh_act_cell1.reset();
  t.qh_act_cell2.reset();
  t.success_rate.reset();
  t.one_cell.reset();
  t.qianghua_next_attr_list.reset();
  // Init adds stars only while this is empty, so it has to be cleared for the next set to be made.
  t.stars.clear();
  // A release in the middle of a swap drops the animation before EndQianghuaSwap runs. Without
  // this reset the positions would ignore clicks after the next init.
  t.on_qh_action = false;
  t.materialIsEnough = false;
  t.isQiangHuaAutoBuy = false;
  // Left empty so that the first refresh after reopening records the level without playing the
  // effect.
  t.old_strengthen_level.reset();
  t.auto_strengthen = false;
}
