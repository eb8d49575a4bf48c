// The rebirth window's refine tab: the ten rebirth refine positions with their levels, the
// selected position with its stars, the success rate of the next level, the attributes now and
// at the next level, the material and bound-coin cost and the refine button. The levels are the
// workshop model's (fed by SCLunHuiJingLianData); the tab draws them and sends the refine
// request, which the server alone judges: the button checks neither material nor coin.
//
// It is built like the workshop's strengthen tab, with these differences: cells are known by
// their index (the refine position) and drawn from item_res_id, three star grades, the auto-buy
// box and the total-attribute button stay hidden, and the lowest-level selection keeps the
// selection unless a later position is lower than position 1.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/jinglian_render.h"
#include "game/equipment/strengthen_pane.h"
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

// Builds the refine tab's widgets, redraws them from the model's records and answers the player's
// clicks. JinglianInit creates the widgets, asks the server for the levels and draws what the
// model already holds; later deliveries reach UpdateJinglianInfo through JinglianOnFlush. The
// tab's state sits in jinglian_, above all strengthen_slot, the selected position, which a cell
// click or the lowest-level search can change. A click on another cell starts a swap animation,
// during which on_qh_action blocks further cell clicks until EndJinglianSwap clears it and
// redraws.
constexpr const char* kRoot = "layout_lunhui_jinglian";
constexpr const char* kTotal = "layout_zhuling_total";
constexpr int kStarCount = 10;
constexpr float kStarSpace = 50;
constexpr float kNextAttrInterval = 5;
constexpr float kAttrLineSpace = 8;
constexpr float kAttrFontSize = 16;
// A negative gap pulls the digits of the rate 5 units closer together.
constexpr float kSuccessDigitSpace = -5;
constexpr double kSwapSeconds = 0.5;
constexpr int kLevelEffect = 907;
constexpr float kLevelEffectX = 450;
constexpr float kLevelEffectY = 420;
constexpr float kFailX = 80;
constexpr float kFailY = 30;
// The moving cells of the swap get this z order so they pass over the fixed cells, which are added
// without one.
constexpr int kActCellZ = 50;
// The row layout of the next-level attribute list.
constexpr int kNextAttrRow = 2;

std::string Text(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// Without the model this returns a default record, so callers have a record to draw and need no
// check of their own.
EQUIP_STRENGTHEN_INFO RecordOf(int position) {
  return EquipmentData::Instance ? EquipmentData::Instance->GetOneJingLianList(position) : EQUIP_STRENGTHEN_INFO{};
}

// A null node or one that is not a RichText is skipped, so callers can hand in a looked-up widget
// directly. Centring is applied again after each parse.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kAttrFontSize);
    XUI::RichTextSetCenter(rich);
  }
}

}  // namespace

using RoleAttrFormat::ToAttrListF;

// Constructor and destructor are defined in this file because destroying the owned widgets needs
// their full types, which are included here.
EquipLunHuiView::JinglianTab::JinglianTab() = default;
EquipLunHuiView::JinglianTab::~JinglianTab() = default;

// Names are looked up below the tab's root: "btn_streng" becomes
// "layout_lunhui_jinglian.btn_streng".
Node* EquipLunHuiView::JinglianWidget(const std::string& name) const { return GetWidget(std::string(kRoot) + "." + name); }

// ---------------------------------------------------------------------------------- init

void EquipLunHuiView::JinglianInit() {
  JinglianTab& t = jinglian_;
  // Both nodes are checked before anything is created, since nearly all the widgets below hang
  // under the total layout.
  if (!GetWidget(kRoot) || !JinglianWidget(kTotal)) {
    ErrorLog("[EquipLunHuiView] the refine tab's layout is missing");
    return;
  }
  // 1.
  CreateEquipmentNextAttrList();
  t.show_mode = SHOW_LunHui_EQUIP;
  // Position cells are created without an "already there" test, unlike the single widgets, so the
  // map is emptied first.
  t.Jinglian_cells.clear();
  t.isJinglianAutoBuy = false;
  CreateSuccessRotate();
  // 2.
  CreateAllJinglianCells();
  // 3.
  CreateOneCell();
  CreateJinglianStar();
  // 4.
  XUI::AddClickEventListener(JinglianWidget("btn_streng"), [this] { OnClickQhHandler(); });
  XUI::AddClickEventListener(JinglianWidget("btn_explain"), [this] { OnClickQhOrFsTipHandler(); });
  if (Node* total_attr = JinglianWidget("btn_total_attr")) {
    XUI::AddClickEventListener(total_attr, [this] { OpenTips(RoleRuleTipsView::EquipStreng); }, true);
    total_attr->setVisible(false);
  }
  // 5.
  for (const char* name : {"rich_cur_attr", "rich_next_attr"})
    if (auto* rich = dynamic_cast<RichText*>(JinglianWidget(name))) {
      rich->setVerticalSpace(kAttrLineSpace);
      XUI::RichTextSetCenter(rich);
    }
  // 6.
  XUI::AddClickEventListener(JinglianWidget("btn_nohint_checkbox"), [this] { OnClickQhAutoUse(); });
  // The hook starts hidden to match isJinglianAutoBuy, set to false above; UpdateJinglianInfo
  // later draws it from that flag.
  if (Node* hook = JinglianWidget("img_hook")) hook->setVisible(false);
  if (Node* box = JinglianWidget("layout_qh_auto_hook")) box->setVisible(false);
  // 7 - 9.
  UpdateShowCells();
  // The answer comes later as a delivery, so the draw on the next line shows the levels the model
  // has now.
  EquipmentCtrl::SendEquipStrengthen(EQUIP_POS_STRENG_OPTYPE::GET_INFO, 0, 0);
  OnClickShowJinglianEquips();
}

void EquipLunHuiView::CreateEquipmentNextAttrList() {
  JinglianTab& t = jinglian_;
  auto ph = ph_list.find("ph_nextAttr_list");
  Node* total = JinglianWidget(kTotal);
  // An existing list is kept, so a repeated init adds no second one.
  if (ph == ph_list.end() || !total || t.Jinglian_next_attr_list) return;
  const LayoutTablePtr table = UiLayoutTables::Get("equipment_new_ui_cfg");
  const LayoutRecord* row = table ? table->Get(kNextAttrRow) : nullptr;
  const Rect r = ph->second;
  t.Jinglian_next_attr_list =
      ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                       [] { return std::make_unique<JinglianNextAttrItem>(); }, row);
  t.Jinglian_next_attr_list->SetItemsInterval(kNextAttrInterval);
  t.Jinglian_next_attr_list->SetJumpDirection(ListView::Top);
  t.Jinglian_next_attr_list->AddTo(total);
}

void EquipLunHuiView::CreateSuccessRotate() {
  JinglianTab& t = jinglian_;
  auto ph = ph_list.find("ph_success_rotate");
  Node* total = JinglianWidget(kTotal);
  if (ph == ph_list.end() || !total || t.success_rate) return;
  t.success_rate = std::make_unique<NumberBar>();
  t.success_rate->SetRootPath(ResPath::GetFUINumberRoot() + "equipment_");
  t.success_rate->SetGravity(0);
  t.success_rate->SetSpace(kSuccessDigitSpace);
  t.success_rate->SetHasPercent(true);
  // The scene takes the view, while the NumberBar object stays with the tab because
  // UpdateJinglianInfo sets the number through it.
  Node* bar = total->addChild(t.success_rate->TakeView());
  bar->setPosition(ph->second.origin);
}

void EquipLunHuiView::CreateAllJinglianCells() {
  JinglianTab& t = jinglian_;
  // Positions count from 1 and serve as map key, cell index and placeholder suffix alike: position
  // 3 uses "ph_jlcell_3". A position without a placeholder gets no cell, and the others are
  // unaffected.
  for (int position = 1; position <= MAX_JINGLIAN_SLOT; ++position)
    CreateJinglianCell("ph_jlcell_" + std::to_string(position), RecordOf(position), position);
  const auto select_ph = ph_list.find("ph_select_cell");
  Node* total = JinglianWidget(kTotal);
  if (select_ph == ph_list.end() || !total || t.cur_Jinglian_cell) return;
  t.cur_Jinglian_cell = std::make_unique<JinglianRender>();
  // The large cell starts on strengthen_slot, which JinglianDelete does not reset.
  t.cur_Jinglian_cell->SetIndex(t.strengthen_slot);
  t.cur_Jinglian_cell->SetContentSize(select_ph->second.size);
  t.cur_Jinglian_cell->SetLevelLabel(JinglianRender::LabelPlace::Above);
  t.cur_Jinglian_cell->SetPosition(select_ph->second.origin.x, select_ph->second.origin.y);
  t.cur_Jinglian_cell->AddTo(total);
  t.cur_Jinglian_cell->SetRecord(RecordOf(t.strengthen_slot));
}

// Each cell is as large as the selected cell and centred on its placeholder.
void EquipLunHuiView::CreateJinglianCell(const std::string& placeholder, const EQUIP_STRENGTHEN_INFO& record,
                                         int position) {
  auto ph = ph_list.find(placeholder);
  Node* total = JinglianWidget(kTotal);
  if (ph == ph_list.end() || !total) return;
  const auto select_ph = ph_list.find("ph_select_cell");
  // The moving cells of the swap also take the selected cell's size, so they match the cells at
  // both ends. The placeholder's own size is the fallback.
  const Size size = select_ph != ph_list.end() ? select_ph->second.size : ph->second.size;
  const Rect r = ph->second;
  auto cell = std::make_unique<JinglianRender>();
  cell->SetIndex(position);
  cell->SetContentSize(size);
  cell->SetLevelLabel(JinglianRender::LabelPlace::Below);
  // Half the size difference is the offset. A placeholder at x 100 and 80 wide with a cell 100
  // wide gives 100 + (80 - 100) / 2 = 90, so the cell overhangs by 10 on each side.
  cell->SetPosition(r.origin.x + (r.size.width - size.width) / 2, r.origin.y + (r.size.height - size.height) / 2);
  cell->AddTo(total);
  cell->SetRecord(record);
  // The bare pointer is taken before the cell moves into the map. Moving the owner does not move
  // the object, so the listener's pointer holds for as long as the map keeps the cell.
  JinglianRender* raw = cell.get();
  XUI::AddClickEventListener(raw->GetView(), [this, raw] { OnClickJinglianCell(raw); }, true);
  jinglian_.Jinglian_cells[position] = std::move(cell);
}

void EquipLunHuiView::CreateOneCell() {
  JinglianTab& t = jinglian_;
  auto ph = ph_list.find("ph_need_cell");
  Node* total = JinglianWidget(kTotal);
  if (ph == ph_list.end() || !total || t.one_cell) return;
  t.one_cell = std::make_unique<BaseCell>();
  t.one_cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
  t.one_cell->AddTo(total);
  if (Layout* v = t.one_cell->GetView()) v->setScale(0.5f);
}

void EquipLunHuiView::CreateJinglianStar() {
  JinglianTab& t = jinglian_;
  auto ph = ph_list.find("ph_qh_star");
  Node* total = JinglianWidget(kTotal);
  // The stars are added as a full set, so a list that is not empty means they already exist.
  if (ph == ph_list.end() || !total || !t.stars.empty()) return;
  for (int k = 0; k < kStarCount; ++k) {
    // Stars stand 50 apart: the first at the placeholder's x, the second 50 further, the tenth at
    // x + 450.
    auto star = XUI::CreateImageView(ph->second.origin.x + kStarSpace * static_cast<float>(k), ph->second.origin.y,
                                     ResPath::GetFCommon("img_star_3"));
    star->setName("img_jl_star_" + std::to_string(k + 1));
    // The scene node owns the star; the list refers to it so ShowStars can change its image.
    t.stars.emplace_back(total->addChild(std::move(star)));
  }
}

// ---------------------------------------------------------------------------------- flush

// Reached only with "all" in the delivery. The selection goes first, so "strengthen_change" with
// "all" shows the new one at once.
void EquipLunHuiView::JinglianOnFlush(const XuiFlushParam& param_t, int /*index*/) {
  if (param_t.count("strengthen_change")) UpdateSelectMinLevelCell();
  if (param_t.count("stop_strengthen")) auto_strengthen = false;
  if (param_t.count("strengthen_fail")) {
    Node* btn = JinglianWidget("btn_streng");
    // The failure text floats at the refine button, shifted by 80 and 30, and is left out if the
    // button or the message controller does not exist.
    if (btn && SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingText(btn, Text("Equipment", "StrengthFail"), kFailX, kFailY);
  }
  if (param_t.count("all")) UpdateJinglianInfo();
}

void EquipLunHuiView::UpdateJinglianInfo() {
  JinglianTab& t = jinglian_;
  // After an init that stopped for lack of a layout there is nothing to draw on.
  if (!JinglianWidget(kTotal)) return;
  // 1 - 2.
  const int position = t.strengthen_slot;
  for (auto& [p, cell] : t.Jinglian_cells) {
    // The flag is set on all cells, not just the new one, so the previously selected cell loses
    // its mark in the same pass.
    cell->SetSelect(p == position);
    cell->SetRecord(RecordOf(p));
  }
  if (Node* hook = JinglianWidget("img_hook")) hook->setVisible(t.isJinglianAutoBuy);
  // 3 - 5.
  const EQUIP_STRENGTHEN_INFO record = RecordOf(position);
  const int level = record.strengthen_level;
  // With >= a level beyond the top one also counts as top and disables the button.
  const bool is_top = level >= EquipmentData::GetJingLianTopLevel();
  // The level effect needs a remembered level that differs from the new one, in either direction.
  // On the first draw there is none, and a cell click that starts a swap clears it, so going from
  // a position at level 3 to one at level 5 does not pass for a level gain.
  if (t.old_strengthen_level && *t.old_strengthen_level != level) SetShowPlayEff(kLevelEffect, kLevelEffectX, kLevelEffectY);
  t.old_strengthen_level = level;
  if (t.cur_Jinglian_cell) {
    t.cur_Jinglian_cell->SetIndex(position);
    t.cur_Jinglian_cell->SetRecord(record);
  }
  // 6 - 7. Attributes now and at the next level.
  const AttrList* next = EquipmentData::GetJingLianAttrCfg(position, level + 1);
  const AttrList* cur = EquipmentData::GetJingLianAttrCfg(position, level);
  StrengthenPane::LevelAttrs attrs = StrengthenPane::FormatLevelAttrs(cur, next);
  SetRich(JinglianWidget("rich_cur_attr"), attrs.now);
  // The rows are moved out, so attrs.next_rows must not be read after this.
  if (t.Jinglian_next_attr_list) t.Jinglian_next_attr_list->SetDataList(std::move(attrs.next_rows));
  SetRich(JinglianWidget("rich_next_attr"), next ? "" : Text("Common", "AlreadyTopLv"));
  // 8. Stars; a grade without images leaves them as they are.
  StrengthenPane::ShowStars(t.stars, level,
                            [](int grade, bool lit) { return StrengthenPane::GradeStarImage(grade, lit, false); });
  // 9.
  if (t.success_rate) t.success_rate->SetNumber(EquipmentData::GetJingLianRate(level));
  // 10 - 11. Without a cost row the cost lines keep what they showed; a material without an item
  // config is a data error that stops the refresh here, the button as it was.
  const EquipmentData::StrengthenCost cost = EquipmentData::GetJingLianConsume(position, level + 1);
  if (!cost.IsZero()) {
    const std::optional<StrengthenPane::CostLines> lines = StrengthenPane::FormatCost(cost);
    if (!lines) {
      DebugLog("[EquipLunHuiView] refine cost of position ", position, " level ", level + 1, " names item ",
               cost.item_id, " without an item config");
      return;
    }
    // Remembers the result of the cost check for the tab; the button's state below does not depend
    // on it.
    t.materialIsEnough = lines->enough;
    if (Language::Instance) {
      SetRich(JinglianWidget("rich_need_material"), lines->material);
      SetRich(JinglianWidget("rich_need_species"), lines->coin);
    }
    if (t.one_cell) {
      // A record with just the item id is enough to show which material is needed; the amounts are
      // in the rich text lines.
      ItemRecord shown;
      shown.item_id = cost.item_id;
      t.one_cell->SetData(shown);
    }
  }
  // 12.
  if (is_top) auto_strengthen = false;
  XUI::SetButtonEnabled(JinglianWidget("btn_streng"), !is_top);
}

// ---------------------------------------------------------------------------------- player

void EquipLunHuiView::OnClickJinglianCell(BaseRender* cell) {
  JinglianTab& t = jinglian_;
  auto* render = dynamic_cast<JinglianRender*>(cell);
  // Clicks are dropped during a swap because both moving cells are shared; a second swap would
  // give them new records in mid-flight.
  if (!render || !render->HasData() || t.on_qh_action) return;
  // The old position is kept before strengthen_slot is overwritten, as the first moving cell still
  // has to show it.
  const int old_position = t.strengthen_slot;
  const int new_position = render->GetIndex();
  if (new_position == old_position) return;
  Node* total = JinglianWidget(kTotal);
  Node* select_view = t.cur_Jinglian_cell ? t.cur_Jinglian_cell->GetView() : nullptr;
  Node* new_view = render->GetView();
  auto old_it = t.Jinglian_cells.find(old_position);
  Node* old_view = old_it != t.Jinglian_cells.end() && old_it->second ? old_it->second->GetView() : nullptr;
  t.strengthen_slot = new_position;
  // Without the nodes the animation needs, the selection changes at once with a plain redraw.
  if (!total || !select_view || !new_view) {
    UpdateJinglianInfo();
    return;
  }
  // Forgets the old position's level, so the redraw after the swap has nothing to compare with and
  // plays no level effect.
  t.old_strengthen_level.reset();
  auto_strengthen = false;
  t.on_qh_action = true;

  const Vec2 select_pos = select_view->getPosition();
  const Vec2 new_pos = new_view->getPosition();
  // If the old position has no cell of its own, the selected cell's place stands in as its target.
  const Vec2 old_pos = old_view ? old_view->getPosition() : select_pos;
  // The two moving cells are made on the first swap and reused later, so each swap has to give
  // them fresh indexes and records.
  for (auto* act : {&t.qh_act_cell1, &t.qh_act_cell2}) {
    if (*act) continue;
    *act = std::make_unique<JinglianRender>();
    (*act)->SetContentSize(select_view->getContentSize());
    (*act)->AddTo(total, kActCellZ);
  }
  // The first moving cell carries the position that leaves the selection, the second the one that
  // takes its place.
  t.qh_act_cell1->SetIndex(old_position);
  t.qh_act_cell1->SetRecord(RecordOf(old_position));
  t.qh_act_cell2->SetIndex(new_position);
  t.qh_act_cell2->SetRecord(RecordOf(new_position));
  // The release drops the moving cells, and their actions with them, before the window goes.
  StrengthenPane::RunSwap(*t.qh_act_cell1, *t.qh_act_cell2, select_pos, new_pos, old_pos, kSwapSeconds,
                          [this] { EndJinglianSwap(); });
}

// Runs when the animation finishes. The selected cell gets its new record before the second moving
// cell is hidden, so the old record does not show through. The lock is then released and the full
// redraw brings marks, stars, attributes and cost to the new position.
void EquipLunHuiView::EndJinglianSwap() {
  JinglianTab& t = jinglian_;
  if (t.cur_Jinglian_cell) {
    t.cur_Jinglian_cell->SetIndex(t.strengthen_slot);
    t.cur_Jinglian_cell->SetRecord(RecordOf(t.strengthen_slot));
  }
  if (t.qh_act_cell2) t.qh_act_cell2->SetVisible(false);
  t.on_qh_action = false;
  UpdateJinglianInfo();
}

// Sends just the selected position and changes nothing locally; a new level appears once a
// delivery has updated the model.
void EquipLunHuiView::OnClickQhHandler() { EquipmentCtrl::CSLunhuiJingLingReq(jinglian_.strengthen_slot); }

// The flag is flipped first and the hook drawn from it, so a later UpdateJinglianInfo shows the
// same state.
void EquipLunHuiView::OnClickQhAutoUse() {
  jinglian_.isJinglianAutoBuy = !jinglian_.isJinglianAutoBuy;
  if (Node* hook = JinglianWidget("img_hook")) hook->setVisible(jinglian_.isJinglianAutoBuy);
}

void EquipLunHuiView::OnClickQhOrFsTipHandler() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(Text("Equipment", "FeiShengDetail"), Text("Equipment", "FeiShengTitle"));
}

// The tip type travels as the open parameter of the rule window, so one window serves different
// rule texts.
void EquipLunHuiView::OpenTips(int tip_type) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, tip_type);
}

// The running minimum starts at position 1; only a later position below it moves the selection.
void EquipLunHuiView::UpdateSelectMinLevelCell() {
  // The strict comparison keeps the earliest of equal minima: levels 3, 3, 2, 2 select position 3.
  // With 2, 5, 4 no later position is lower than the first, so the selection stays, even if it is
  // on position 2. Nothing is redrawn here; the caller does that when "all" is delivered.
  int min_level = RecordOf(1).strengthen_level;
  std::optional<int> candidate;
  for (int position = 2; position <= MAX_JINGLIAN_SLOT; ++position) {
    const int level = RecordOf(position).strengthen_level;
    if (level < min_level) {
      min_level = level;
      candidate = position;
    }
  }
  if (candidate) jinglian_.strengthen_slot = *candidate;
}

// Updates just the reminder marks on the position cells; a count of 0 removes the mark.
void EquipLunHuiView::UpdatePosRenmind() {
  if (!EquipmentData::Instance) return;
  for (auto& [position, cell] : jinglian_.Jinglian_cells) {
    if (cell) cell->SetRemind(EquipmentData::Instance->GetStrengthenOneRemind(position) > 0);
  }
}

void EquipLunHuiView::CheckShowAutoBuy() {
  for (const char* name : {"layout_qh_auto_hook", "lbl_use_gold"})
    if (Node* n = JinglianWidget(name)) n->setVisible(true);
}

void EquipLunHuiView::UpdateShowCells() {
  for (auto& [position, cell] : jinglian_.Jinglian_cells) cell->SetVisible(true);
  if (jinglian_.cur_Jinglian_cell) jinglian_.cur_Jinglian_cell->SetVisible(true);
}

// Shows the cells and redraws the tab at once, without waiting for a delivery; JinglianInit ends
// with it.
void EquipLunHuiView::OnClickShowJinglianEquips() {
  UpdateShowCells();
  UpdateJinglianInfo();
}

// ---------------------------------------------------------------------------------- release

void EquipLunHuiView::JinglianDelete() {
  JinglianTab& t = jinglian_;
  // Dropping the cells also ends the use of the bare cell pointers held by their click listeners.
  t.Jinglian_cells.clear();
  t.cur_Jinglian_cell.reset();
  t.qh_act_cell1.reset();
  t.qh_act_cell2.reset();
  t.success_rate.reset();
  t.one_cell.reset();
  t.Jinglian_next_attr_list.reset();
  // Clears the references alone, since the star nodes belong to the scene.
  t.stars.clear();
  // A swap cut short by the release never reaches EndJinglianSwap, so the lock is cleared here;
  // otherwise a rebuilt tab would ignore clicks on its cells.
  t.on_qh_action = false;
  t.show_mode = SHOW_LunHui_EQUIP;
  t.materialIsEnough = false;
}
