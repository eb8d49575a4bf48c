// The workshop window's temper tab: the ten temperable slots with their levels, the selected slot
// with its diamond stars, the success rate of the next level, the attributes now and at the next
// level, the material, bound-coin and circle lines and the temper button. The twin of the
// strengthen tab over the temper table; the levels are the workshop model's.
//
// Widgets are reached by their qualified names ("layout_cuilian.<name>").
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/server/equip_pos_inject_soul_table.h"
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
#include "platform/scene/actions.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Names the tab's root node. Widget lookups prefix it as "layout_cuilian.<name>", so renaming the
// node in the layout breaks those lookups at run time and not at build time.
constexpr const char* kRoot = "layout_cuilian";
constexpr int kStarCount = 10;
constexpr float kStarSpace = 42;
constexpr float kNextAttrInterval = 5;
constexpr float kAttrLineSpace = 8;
constexpr float kAttrFontSize = 16;
constexpr float kLabelFontSize = 16;
constexpr float kSuccessDigitSpace = -5;
constexpr double kMoveSeconds = 0.5;
constexpr int kLevelEffect = 907;
constexpr float kLevelEffectX = 450;
constexpr float kLevelEffectY = 420;
constexpr int kMaterialRoad = 26;
constexpr int kActCellZ = 50;
constexpr int kStarGrades = 5;  // lit images "img_zuan1_1" .. "img_zuan5_1"

// Looks a text up in the language tables and gives an empty string while they are not loaded, so
// callers need no check of their own.
std::string Text(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// Reads the slot's level record from the equipment model. Without a model it returns a default
// record that still carries the slot number, because OnClickCuiLianCell tells the cells apart by
// that number.
EQUIP_STRENGTHEN_INFO RecordOf(int slot) {
  if (EquipmentData::Instance) return EquipmentData::Instance->GetOneCuiLianList(slot);
  EQUIP_STRENGTHEN_INFO r;
  r.slot = slot;
  return r;
}

// The highest level is the number of entries in PropList. Without the table it is 0, so a slot at
// level 0 already counts as topped out and the temper button is disabled.
int TopLevel() { return EquipPosInjectSoulCfg ? static_cast<int>(EquipPosInjectSoulCfg->PropList.size()) : 0; }

// Fills a rich text node. The cast gives null for a missing widget or one of another type, and the
// call then does nothing, so a layout may leave out a text line.
void SetCuilianRich(Node* node, const std::string& text, bool centre) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kAttrFontSize);
    if (centre) XUI::RichTextSetCenter(rich);
  }
}

}  // namespace

using RoleAttrFormat::ToAttrListF;

// The constructor and destructor are defined here, where the headers of the held widgets are
// included: destroying a unique_ptr member needs its complete type.
EquipmentView::CuiLianTab::CuiLianTab() = default;
EquipmentView::CuiLianTab::~CuiLianTab() = default;

// Builds the tab's widgets from the layout placeholders, hooks up the buttons, asks for the levels
// and draws once. A missing placeholder skips just the widget that stands on it; a missing total
// layout ends the whole setup, since it is the parent of what is built here.
void EquipmentView::CuiLianInit() {
  CuiLianTab& t = cuilian_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kRoot) + "." + name); };
  Node* total = W("layout_cuilian_total");
  if (!total) {
    ErrorLog("[EquipmentView] the temper tab's layout is missing");
    return;
  }
  // 1. The next-attribute list, the cells anew, the success rate.
  if (auto ph = ph_list.find("ph_cl_nextAttr_list"); ph != ph_list.end() && !t.cuilian_next_attr_list) {
    const LayoutTablePtr table = UiLayoutTables::Get("equipment_new_ui_cfg");
    // Without the layout table the row template is null and is handed to the list as such.
    const LayoutRecord* row = table ? table->Get(2) : nullptr;
    const Rect r = ph->second;
    t.cuilian_next_attr_list =
        ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                         [] { return std::make_unique<QiangHuaNextAttrItem>(); }, row);
    t.cuilian_next_attr_list->SetItemsInterval(kNextAttrInterval);
    t.cuilian_next_attr_list->SetJumpDirection(ListView::Top);
    t.cuilian_next_attr_list->AddTo(total);
  }
  // The slot cells are dropped and built again on each run, while the other widgets made here are
  // created only when they do not exist yet, so a second run does not add them twice.
  t.cuilian_cells.clear();
  if (auto ph = ph_list.find("ph_success_cl_rotate"); ph != ph_list.end() && !t.success_cl_rate) {
    t.success_cl_rate = std::make_unique<NumberBar>();
    t.success_cl_rate->SetRootPath(ResPath::GetFUINumberRoot() + "equipment_");
    t.success_cl_rate->SetGravity(0);
    t.success_cl_rate->SetSpace(kSuccessDigitSpace);
    t.success_cl_rate->SetHasPercent(true);
    Node* bar = total->addChild(t.success_cl_rate->TakeView());
    bar->setPosition(ph->second.origin);
  }
  // 2. The slot cells (none for the decoration) and the large cell.
  const auto select_ph = ph_list.find("ph_select_cl_cell");
  // The small cells take the size of the large cell's placeholder, or the standard cell size when
  // that placeholder is missing.
  const Size cell_size = select_ph != ph_list.end() ? select_ph->second.size : Size(BaseCell::kSize, BaseCell::kSize);
  for (int slot = 0; slot <= STRENGTH_INDEX::StrengthCount; ++slot) {
    if (IsCancelEquipIndex(slot)) continue;
    // Slots count from 0 and placeholders from 1, so slot 3 stands on "ph_clcell_4". A skipped
    // slot leaves a gap in the numbering and does not shift the later ones.
    auto ph = ph_list.find("ph_clcell_" + std::to_string(slot + 1));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<QianghuaRender>();
    cell->SetContentSize(cell_size);
    cell->SetLevelLabel(QianghuaRender::LabelPlace::Below, kLabelFontSize);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->AddTo(total);
    cell->SetRecord(RecordOf(slot));
    // The click handler keeps a plain pointer. It stays valid when the unique_ptr moves into the
    // map, because the cell itself does not move, and it lives until the map entry is dropped.
    QianghuaRender* raw = cell.get();
    XUI::AddClickEventListener(raw->GetView(), [this, raw] { OnClickCuiLianCell(raw); });
    t.cuilian_cells[slot] = std::move(cell);
  }
  if (select_ph != ph_list.end() && !t.cur_cuilian_cell) {
    t.cur_cuilian_cell = std::make_unique<QianghuaRender>();
    t.cur_cuilian_cell->SetContentSize(cell_size);
    t.cur_cuilian_cell->SetLevelLabel(QianghuaRender::LabelPlace::Above, kLabelFontSize);
    t.cur_cuilian_cell->SetPosition(select_ph->second.origin.x, select_ph->second.origin.y);
    t.cur_cuilian_cell->AddTo(total);
    // The large cell starts with the slot that is selected at this moment, which need not be the
    // first one.
    t.cur_cuilian_cell->SetRecord(RecordOf(t.cui_lian_slot));
  }
  // 3. The material cell at half size and ten stars.
  if (auto ph = ph_list.find("ph_cl_need_cell"); ph != ph_list.end() && !t.one_cl_cell) {
    t.one_cl_cell = std::make_unique<BaseCell>();
    t.one_cl_cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    t.one_cl_cell->AddTo(total);
    if (Layout* v = t.one_cl_cell->GetView()) v->setScale(0.5f);
  }
  if (auto ph = ph_list.find("ph_cl_star"); ph != ph_list.end() && t.stars_cl.empty()) {
    for (int k = 0; k < kStarCount; ++k) {
      // Stars stand in a row 42 apart from the placeholder's origin: star 1 at +0, star 2 at +42,
      // star 10 at +378.
      auto star = XUI::CreateImageView(ph->second.origin.x + kStarSpace * static_cast<float>(k), ph->second.origin.y,
                                       ResPath::GetFCommon("img_zuan1_1"));
      star->setName("img_cl_star_" + std::to_string(k + 1));
      t.stars_cl.emplace_back(total->addChild(std::move(star)));
    }
  }
  // 4. The buttons.
  XUI::AddClickEventListener(W("btn_cl_streng"), [this] { OnClickCLHandler(); });
  XUI::AddClickEventListener(W("btn_cl_explain"), [this] { OnClickCLOrFsTipHandler(); });
  XUI::AddClickEventListener(W("btn_cl_total_attr"), [this] { OpenCuiLianTips(RoleRuleTipsView::EquipCuiLian); }, true);
  if (auto* rich = dynamic_cast<RichText*>(W("rich_cl_cur_attr"))) rich->setVerticalSpace(kAttrLineSpace);
  // 5 - 6.
  EquipmentCtrl::SendEquipCuiLian(EQUIP_POS_STRENG_OPTYPE::GET_INFO, 0);
  // Draws from the records already at hand without waiting for what the request above brings.
  UpdateCuiLianInfo();
}

// Redraws on the "all" key and ignores flushes that carry other keys.
void EquipmentView::CuiLianOnFlush(const XuiFlushParam& param_t) {
  if (param_t.count("all")) UpdateCuiLianInfo();
}

// Redraws the whole tab for the selected slot from the model and the tables. Init, a flush and the
// end of a slot move all come through here, so it must be able to run repeatedly and must
// overwrite what the previous slot left behind.
void EquipmentView::UpdateCuiLianInfo() {
  CuiLianTab& t = cuilian_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kRoot) + "." + name); };
  if (!GetWidget(kRoot)) return;
  // 1 - 4.
  const int slot = t.cui_lian_slot;
  for (auto& [s, cell] : t.cuilian_cells) {
    // The selection frame follows cui_lian_slot, which a click changes at once; the frame itself
    // moves only when this method next runs.
    cell->SetSelect(s == slot);
    cell->SetRecord(RecordOf(s));
  }
  const EQUIP_STRENGTHEN_INFO record = RecordOf(slot);
  const int level = record.strengthen_level;
  const bool is_top = level >= TopLevel();
  // The effect plays when the level differs from the one last drawn. An empty old level means
  // there is nothing to compare with, as after a change of slot, so going from a slot at level 3
  // to one at level 7 plays nothing.
  if (t.old_cl_strengthen_level && *t.old_cl_strengthen_level != level)
    SetShowPlayEff(kLevelEffect, kLevelEffectX, kLevelEffectY);
  t.old_cl_strengthen_level = level;
  if (t.cur_cuilian_cell) t.cur_cuilian_cell->SetRecord(record);
  // 5 - 6. Attributes now, and the next level or the top-level notice.
  const AttrList* next = EquipmentData::GetCuiLianAttrCfg(slot, level + 1);
  const AttrList* cur = EquipmentData::GetCuiLianAttrCfg(slot, level);
  StrengthenPane::LevelAttrs attrs = StrengthenPane::FormatLevelAttrs(cur, next);
  SetCuilianRich(W("rich_cl_cur_attr"), attrs.now, true);
  if (t.cuilian_next_attr_list) t.cuilian_next_attr_list->SetDataList(std::move(attrs.next_rows));
  // The notice depends on the attribute table having no next row, while the button below depends
  // on the length of PropList. Both tables must end at the same level for the two to agree.
  if (Node* tips = W("lbl_max_tips")) tips->setVisible(next == nullptr);
  // 7. Diamond stars; a grade without images leaves them as they are.
  StrengthenPane::ShowStars(t.stars_cl, level, [](int grade, bool lit) {
    if (grade >= kStarGrades) return std::string();
    return ResPath::GetFCommon(lit ? "img_zuan" + std::to_string(grade + 1) + "_1" : std::string("img_zuan1_2"));
  });
  // 8. The success rate.
  if (t.success_cl_rate) {
    // Looks up the chance of the next step, not of the level reached: a slot at level 3 asks for
    // entry 4. Without an entry the bar shows 0.
    const int32_t* rate = EquipPosInjectSoulCfg ? Nth(EquipPosInjectSoulCfg->PropList, level + 1) : nullptr;
    t.success_cl_rate->SetNumber(rate ? *rate : 0);
  }
  // 9 - 10. The cost; kept without a row, stopped (a data error) for a material without config.
  const EquipmentData::CuiLianCost cost = EquipmentData::GetCuiLianConsume(slot, level + 1);
  // The circle line is written further down only when the cost asks for a circle, so it is emptied
  // first; otherwise the previous slot's demand would stay on screen.
  SetCuilianRich(W("rich_cl_circle_tips"), "", true);
  if (cost.cost.item_id != 0) {
    const std::optional<StrengthenPane::CostLines> lines = StrengthenPane::FormatCost(cost.cost);
    if (!lines) {
      DebugLog("[EquipmentView] temper cost of slot ", slot, " level ", level + 1, " names item ", cost.cost.item_id,
               " without an item config");
      return;
    }
    // Remembered for OnClickCLHandler, which decides by it between sending the request and showing
    // where the material comes from.
    t.materialIsCLEnough = lines->enough;
    if (Language::Instance) {
      SetCuilianRich(W("rich_cl_need_material"), lines->material, false);
      SetCuilianRich(W("rich_cl_need_species"), lines->coin, false);
      if (cost.circle > 0)
        SetCuilianRich(W("rich_cl_circle_tips"), Language::Instance->Format("Equipment", "CuiLianCircleTips", cost.circle), true);
    }
    if (t.one_cl_cell) {
      // The cell gets a bare record with just the item id, since it stands for a kind of item and
      // not for one in the bag.
      ItemRecord shown;
      shown.item_id = cost.cost.item_id;
      t.one_cl_cell->SetData(shown);
    }
  }
  // 11.
  XUI::SetButtonEnabled(W("btn_cl_streng"), !is_top);
}

// Selects another slot and plays the swap: one moving cell carries the old slot from the large
// cell back to its place, the other brings the new slot in. The new slot is stored at once, and
// EndCuiLianMove redraws the rest of the tab when the move is over.
void EquipmentView::OnClickCuiLianCell(BaseRender* cell) {
  CuiLianTab& t = cuilian_;
  auto* render = dynamic_cast<QianghuaRender*>(cell);
  const EQUIP_STRENGTHEN_INFO* r = render ? render->GetRecord() : nullptr;
  // A click on the selected slot is ignored, so it does not restart a move.
  if (!r || r->slot == t.cui_lian_slot) return;
  Node* total = GetWidget(std::string(kRoot) + ".layout_cuilian_total");
  const auto select_ph = ph_list.find("ph_select_cl_cell");
  Node* new_view = render->GetView();
  // These checks come before the selection is changed, so a missing node leaves the old slot
  // selected.
  if (!total || select_ph == ph_list.end() || !new_view) return;
  const int old_slot = t.cui_lian_slot;
  // The second moving cell is hidden when a move ends, so if it is still visible the previous move
  // is under way. This must be read before the cells are stopped and placed again.
  const bool moving = t.cl_act_cell2 && t.cl_act_cell2->GetView() && t.cl_act_cell2->GetView()->isVisible();
  t.cui_lian_slot = r->slot;
  // Forgets the level last drawn, so that the different level of the new slot is not taken for a
  // level change with its effect.
  t.old_cl_strengthen_level.reset();

  const Vec2 select_pos = select_ph->second.origin;
  const auto old_cell = t.cuilian_cells.find(old_slot);
  // The old slot flies back to its small cell. If that slot has no cell, it ends at the large
  // cell's place.
  const Vec2 old_pos = old_cell != t.cuilian_cells.end() && old_cell->second->GetView()
                           ? old_cell->second->GetView()->getPosition()
                           : select_pos;
  // The two moving cells are made at the first click and used again afterwards. They share the
  // parent of the slot cells, so positions can be copied between them directly, and their higher
  // order draws them on top.
  for (auto* act : {&t.cl_act_cell1, &t.cl_act_cell2}) {
    if (*act) continue;
    *act = std::make_unique<QianghuaRender>();
    (*act)->SetContentSize(select_ph->second.size);
    (*act)->AddTo(total, kActCellZ);
  }
  Layout* v1 = t.cl_act_cell1->GetView();
  Layout* v2 = t.cl_act_cell2->GetView();
  if (!v1 || !v2) return;
  // A move under way: the slot it was bringing in leaves from where its cell stands now.
  const Vec2 from = moving ? v2->getPosition() : select_pos;
  // Stopping the actions first keeps a former move from pulling the cells on, or hiding the first
  // one, after they have been placed again.
  v1->stopAllActions();
  v2->stopAllActions();
  t.cl_act_cell1->SetRecord(RecordOf(old_slot));
  v1->setPosition(from);
  v1->setVisible(true);
  t.cl_act_cell2->SetRecord(RecordOf(t.cui_lian_slot));
  v2->setPosition(new_view->getPosition());
  v2->setVisible(true);
  // Numbers this move. The end callback carries the number, so the end of a replaced move can be
  // told from that of the current one.
  const int move = ++t.moves;
  v1->runAction(Sequence::make(MoveTo::create(kMoveSeconds, old_pos), Hide::create()));
  v2->runAction(Sequence::make(MoveTo::create(kMoveSeconds, select_pos), CallFunc::create([this, move] { EndCuiLianMove(move); })));
}

// Finishes a move: the large cell takes over the new slot, the moving cell disappears and the tab
// is redrawn. With move 4 started, a late call for move 3 returns at once and leaves move 4's cell
// visible.
void EquipmentView::EndCuiLianMove(int move) {
  CuiLianTab& t = cuilian_;
  if (move != t.moves) return;
  if (t.cur_cuilian_cell) t.cur_cuilian_cell->SetRecord(RecordOf(t.cui_lian_slot));
  if (t.cl_act_cell2) t.cl_act_cell2->SetVisible(false);
  UpdateCuiLianInfo();
}

// Opens the view of material sources when the last redraw found too little material; otherwise
// sends the temper request. No level is changed here, the tab shows whatever the model holds at
// the next redraw.
void EquipmentView::OnClickCLHandler() {
  if (cuilian_.materialIsCLEnough == false) {
    if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(kMaterialRoad);
    return;
  }
  // The request carries the index that GetEquipIndex gives for the slot, not the tab's own slot
  // number.
  EquipmentCtrl::SendEquipCuiLian(EQUIP_POS_STRENG_OPTYPE::STRENG, EquipmentData::GetEquipIndex(cuilian_.cui_lian_slot));
}

void EquipmentView::OnClickCLOrFsTipHandler() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(Text("Equipment", "CuiLianDetail"), Text("Equipment", "CuiLianTitle"));
}

void EquipmentView::OpenCuiLianTips(int tip_type) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, tip_type);
}

// Drops the widgets the tab created, so the next CuiLianInit finds them absent and makes them
// anew. The selected slot and the move number are kept.
void EquipmentView::CuiLianDelete() {
  CuiLianTab& t = cuilian_;
  t.cuilian_cells.clear();
  t.cur_cuilian_cell.reset();
  t.cl_act_cell1.reset();
  t.cl_act_cell2.reset();
  t.one_cl_cell.reset();
  t.cuilian_next_attr_list.reset();
  t.success_cl_rate.reset();
  t.stars_cl.clear();
  t.materialIsCLEnough = false;
}
