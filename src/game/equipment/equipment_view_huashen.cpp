// The imbue tab's transformation panel: six positions with their levels, captions and red dots;
// the selected position's attributes now and at the next level; the next level's material and
// its imbue condition with the level-up button; the role figure wearing the suit's appearance
// with the display tick. The imbue page and this page share the tab's area: the join button on
// the imbue page shows this page (from the table's open-server day) and the back button returns.
//
// Widgets are reached by their qualified names ("layout_yuling_tab.<name>").
#include <iterator>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path_anim.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/huashen_render.h"
#include "game/military/jin_jie_next_attr_item.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Both the imbue page and the transformation page hang under this node, so their widgets are
// looked up with the same prefix.
constexpr const char* kHuashenRoot = "layout_yuling_tab";
constexpr int kAttrRowLayout = 2;  // the attribute row of equipment_new_ui_cfg
constexpr float kTextSize = 18;
constexpr float kAttrSize = 16;
constexpr float kLineSpace = 8;
constexpr float kListGap = 1;
constexpr float kCurListLeft = 360;  // the current list stands this far left of the next list
constexpr int kHuashenWidgetZ = 100;
constexpr int kFigureZ = 98;
constexpr float kFigureDrop = 50;
constexpr float kTopSuitShift = 10;  // the top suit's appearance stands this much to the right
constexpr float kCostCellScale = 0.5f;
// Colour codes passed into the language formats: red for an amount or condition that falls short,
// green for one that is met.
constexpr const char* kShort = "FF0000";
constexpr const char* kMet = "00FF00";

std::string HuashenText(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

Color3B HuashenRgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Writes a colour as six lowercase hex digits for the rich text markup, high half of each byte
// first: 54, 255, 0 becomes "36ff00", since 54 is 3 * 16 + 6.
std::string Hex(C3b c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (uint8_t v : {c.r, c.g, c.b}) {
    out += kDigits[v >> 4];
    out += kDigits[v & 0xF];
  }
  return out;
}

// Does nothing when the node is missing or is not a rich text, so callers pass lookups straight
// in.
void SetHuashenRich(Node* node, const std::string& text, float size, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, color);
}

// Gives the level record of a position. Without a model the default record still names its
// position, which the click handler reads back from the cell.
EQUIP_STRENGTHEN_INFO HuashenRecordOf(int position) {
  if (EquipmentData::Instance) return EquipmentData::Instance->GetHuaShenLv(position);
  EQUIP_STRENGTHEN_INFO r;
  r.slot = position;
  return r;
}

// The role attribute in which the worn appearance is packed; GetCarryIndex splits it into a
// display flag and a suit level. It is 0 while there is no role data.
int64_t AppearanceWord() {
  return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL) : 0;
}

// The second half of the pair is the suit level. The first, the display flag, is left out because
// a suit can exist while its display is switched off.
int SuitLevelShown() {
  return EquipmentData::Instance ? EquipmentData::Instance->GetCarryIndex(AppearanceWord()).second : 0;
}

// Turns formatted attributes into list rows. The level 0 preview in FlushHuaShen builds its rows
// by hand with the same two keys, so a renamed key must change in both places.
std::vector<ViewValue> Rows(const AttrShowList& rows) {
  std::vector<ViewValue> out;
  for (const AttrShowRow& r : rows) out.push_back(ViewValue::Map({{"type_str", r.type_str}, {"value_str", r.value_str}}));
  return out;
}

// Adapts a five-argument path function to the three arguments the model animation passes, fixing
// the last two at 0 and false.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// The appearance is a UI effect: its sheet does not depend on the action nor the direction.
std::pair<std::string, std::string> EffectSheet(int id, const std::string&, int) {
  const AnimRes r = ResPath::GetEffectUiAnimPath(id);
  return {r.path, r.name};
}

}  // namespace

// Defined here, where the held widget types are complete, because the unique_ptr members need that
// for their destruction.
EquipmentView::HuaShenPanel::HuaShenPanel() = default;
EquipmentView::HuaShenPanel::~HuaShenPanel() = default;

// Builds the transformation page and its handlers. It fills in the cells' records but not the
// lists, the cost or the suit's appearance; those come with FlushHuaShen. ReleaseHuaShen is its
// counterpart.
void EquipmentView::InitHuaShen() {
  HuaShenPanel& t = huashen_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kHuashenRoot) + "." + name); };
  Node* page = W("layout_huashen");
  if (!page) {
    ErrorLog("[EquipmentView] the transformation page is missing");
    return;
  }
  // 1.
  t.huashen_slot = 1;
  // The imbue page is the one in front after setup; the transformation page waits until the join
  // button is pressed.
  ShowHuaShenPage(false);
  // 2.
  XUI::AddClickEventListener(W("btn_huashen_jon"), [this] { ShowHuaShenPage(true); });
  XUI::AddClickEventListener(W("btn_huashen_back"), [this] { ShowHuaShenPage(false); });
  XUI::AddClickEventListener(W("btn_hs_explain"), [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(HuashenText("Equipment", "HuashenDetail"), HuashenText("Equipment", "HuashenTitle"));
  });
  XUI::AddClickEventListener(W("btn_total_attr"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::HuaShen);
  });
  XUI::AddClickEventListener(W("btn_exhibition"), [this] { OnClickCarryPets(); });
  XUI::AddClickEventListener(W("btn_hs_streng"), [this] { OnClickHuaShenStreng(); });
  for (const char* name : {"rich_hs_cur_attr", "rich_hs_next_attr", "rich_hs_need_material", "rich_hs_up_tips"})
    if (auto* rich = dynamic_cast<RichText*>(W(name))) XUI::RichTextSetCenter(rich);
  for (const char* name : {"rich_hs_cur_attr", "rich_hs_next_attr"})
    if (auto* rich = dynamic_cast<RichText*>(W(name))) rich->setVerticalSpace(kLineSpace);
  // The dot stays hidden until FlushHuaShen has worked out whether there is something to level up.
  if (Node* dot = W("img_huashen_remind")) dot->setVisible(false);
  // 3.
  if (auto ph = ph_list.find("ph_need_cell2"); ph != ph_list.end()) {
    const Rect r = ph->second;
    t.cost_huashen_cell = std::make_unique<BaseCell>();
    // Centres the scaled cell by moving it in by half the space left over: in a placeholder 80
    // wide, a cell shown 40 wide starts 20 from the edge.
    t.cost_huashen_cell->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize * kCostCellScale) / 2,
                                     r.origin.y + (r.size.height - BaseCell::kSize * kCostCellScale) / 2);
    t.cost_huashen_cell->AddTo(page, kHuashenWidgetZ);
    if (Layout* v = t.cost_huashen_cell->GetView()) v->setScale(kCostCellScale);
  }
  // 4.
  t.huashen_cells.clear();
  // The captions and dots belong to the cells of the previous setup, so they are dropped together
  // with them before new ones are recorded.
  t.captions.clear();
  t.reminds.clear();
  const auto first_ph = ph_list.find("ph_hscell_1");
  // Cells share the size of the first placeholder, though each is placed by its own. Without that
  // placeholder the size is twice the cell's centre offset.
  const Size cell_size =
      first_ph != ph_list.end() ? first_ph->second.size : Size(2 * YuLingRender::kCentre, 2 * YuLingRender::kCentre);
  // Positions count from 1, and the same number serves as placeholder suffix, map key and record
  // slot. A position without a placeholder gets no cell, and the later ones keep their numbers.
  for (int p = 1; p <= EquipmentData::kHuaShenPositions; ++p) {
    auto ph = ph_list.find("ph_hscell_" + std::to_string(p));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<HuaShenRender>();
    const YuLingRender::Marks marks = cell->PlaceOnPage(page, ph->second, cell_size);
    cell->SetRecord(HuashenRecordOf(p));
    // The handler's plain pointer survives the move into the map below, since only the owning
    // pointer moves.
    HuaShenRender* raw = cell.get();
    XUI::AddClickEventListener(raw->GetView(), [this, raw] { OnClickHuaShenCell(raw); });
    t.captions[p] = marks.caption;
    // Only positions that have a dot are entered, so the redraw looks a dot up and does not count
    // on finding one.
    if (marks.dot) t.reminds[p] = marks.dot;
    t.huashen_cells[p] = std::move(cell);
  }
  // 5.
  if (auto ph = ph_list.find("ph_hs_nextAttr_list"); ph != ph_list.end()) {
    // The rows are laid out like the imbue page's next-level rows.
    const LayoutTablePtr table = UiLayoutTables::Get("equipment_new_ui_cfg");
    const LayoutRecord* row = table ? table->Get(kAttrRowLayout) : nullptr;
    const Rect r = ph->second;
    t.hua_sheng_next_attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                                  [] { return std::make_unique<JinJieNextAttrItem>(); }, row);
    // The current list has the size and row layout of the next list, so that the rows of both
    // stand level with each other.
    t.hua_sheng_cur_attr_list = ListView::Create(r.origin.x - kCurListLeft, r.origin.y, r.size.width, r.size.height,
                                                 ScrollDirection::Vertical, [] { return std::make_unique<HuashenCurAttrItem>(); }, row);
    for (ListView* list : {t.hua_sheng_next_attr_list.get(), t.hua_sheng_cur_attr_list.get()}) {
      list->SetItemsInterval(kListGap);
      list->SetJumpDirection(ListView::Top);
      list->AddTo(page, kHuashenWidgetZ);
    }
  }
  // 6.
  const auto act = ph_list.find("ph_actBtn");
  // The figure stands at the centre of its placeholder, lowered by 50: a placeholder at (100, 200)
  // sized 60 by 40 has its centre at (130, 220), which puts the figure at (130, 170).
  const Vec2 at = act != ph_list.end() ? Vec2(act->second.origin.x + act->second.size.width / 2,
                                              act->second.origin.y + act->second.size.height / 2)
                                       : Vec2();
  t.role_info_widget = std::make_unique<RoleDisplay>(page, Sheet(&ResPath::GetRoleAnimPath));
  if (Node* v = t.role_info_widget->GetView()) v->setLocalZOrder(kFigureZ);
  t.role_info_widget->SetPosition(at.x, at.y - kFigureDrop);
  t.role_info_widget->SetScale(1);
}

// Shows one page and hides the other. Just the visibility changes; the selected position and the
// contents stay as they were.
void EquipmentView::ShowHuaShenPage(bool shown) {
  auto W = [this](const std::string& name) { return GetWidget(std::string(kHuashenRoot) + "." + name); };
  if (Node* n = W("layout_huashen")) n->setVisible(shown);
  if (Node* n = W("layout_yuling")) n->setVisible(!shown);
}

// Redraws the page from the model for the selected position and settles whether the level-up
// button may be used. It works without the page being visible, so the contents are ready when the
// page is opened.
void EquipmentView::FlushHuaShen() {
  HuaShenPanel& t = huashen_;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kHuashenRoot) + "." + name); };
  if (!W("layout_huashen") || !EquipmentData::Instance) return;
  const EquipmentData& m = *EquipmentData::Instance;
  const Color3B green = HuashenRgb(COLOR4B.COLOR_27EE18.rgb());
  const Color3B note = HuashenRgb(COLOR3B.COLOR_FFE9B9);
  // 1.
  const int act = m.GetYuLingActCount();
  // 2.
  for (auto& [p, cell] : t.huashen_cells) {
    const EQUIP_STRENGTHEN_INFO r = HuashenRecordOf(p);
    cell->SetRecord(r);
    cell->SetSelect(p == t.huashen_slot);
    if (auto it = t.captions.find(p); it != t.captions.end())
      SetHuashenRich(it->second.get(), "lv" + std::to_string(r.strengthen_level), kTextSize, green);
    // A dot asks whether the cost of the position's next level is met, so a position at level 2 is
    // tested against the row for level 3. This runs for the unselected positions too.
    if (auto dot = t.reminds.find(p); dot != t.reminds.end() && dot->second)
      dot->second->setVisible(EquipmentData::HuaShenCostMet(EquipmentData::GetHuaShenEqConsume(p, r.strengthen_level + 1), act));
  }
  // 3.
  const int slot = t.huashen_slot;
  const int level = HuashenRecordOf(slot).strengthen_level;
  std::vector<ViewValue> cur_rows;
  // Level 0 has no attributes of its own to list, so the branch below takes the rows of level 1
  // and sets their values to zero, which shows the player which attributes will grow.
  if (level > 0) {
    if (const AttrList* cur = EquipmentData::GetHuaShenAttrCfg(slot, level))
      cur_rows = Rows(RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(*cur), RoleAttrFormat::RoleProf()));
  } else if (const AttrList* first = EquipmentData::GetHuaShenAttrCfg(slot, 1)) {
    // Level 0 previews level 1 at zero, the names and values in their own colours.
    const std::string type_color = Hex(COLOR3B.COLOR_FFF7D8), value_color = Hex(COLOR3B.COLOR_36FF00);
    // Each name and value is wrapped in colour markup, for example "{wordcolor;36ff00;0}". The
    // rows therefore cannot come from Rows, which passes the texts on unchanged.
    for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(
             RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(*first)), RoleAttrFormat::RoleProf()))
      cur_rows.push_back(ViewValue::Map({{"type_str", "{wordcolor;" + type_color + ";" + r.type_str + "}"},
                                         {"value_str", "{wordcolor;" + value_color + ";" + r.value_str + "}"}}));
  }
  if (t.hua_sheng_cur_attr_list) t.hua_sheng_cur_attr_list->SetDataList(std::move(cur_rows));
  // The list carries the current attributes, so the text widget in the same area is kept empty.
  SetHuashenRich(W("rich_hs_cur_attr"), "", kAttrSize, green);
  // 4.
  const AttrList* next = EquipmentData::GetHuaShenAttrCfg(slot, level + 1);
  // Without a next level the list gets no rows, which clears those of the position shown before;
  // the notice that follows takes their place.
  if (t.hua_sheng_next_attr_list)
    t.hua_sheng_next_attr_list->SetDataList(
        next ? Rows(RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(*next), RoleAttrFormat::RoleProf()))
             : std::vector<ViewValue>{});
  SetHuashenRich(W("rich_hs_next_attr"), next ? "" : HuashenText("Common", "AlreadyTopLv"), kAttrSize, green);
  // 5.
  bool enough = false;
  // The condition line and its background are hidden first and shown again only when the cost row
  // has a condition, so nothing remains from another position.
  SetHuashenRich(W("rich_hs_up_tips"), "", kTextSize, note);
  if (Node* n = W("rich_hs_up_tips")) n->setVisible(false);
  if (Node* n = W("img_hs_up_tips_bg")) n->setVisible(false);
  const HuaShenUpgradeRow* cost = EquipmentData::GetHuaShenEqConsume(slot, level + 1);
  if (cost) {
    // The first material of the row is the one shown and counted here. An empty row gives null,
    // which ends up in the branch for an unknown material.
    const HuaShenConsume* first = cost->consumes.empty() ? nullptr : &cost->consumes.front();
    const ItemConfigRecord* config = first ? ItemData::Config(first->id) : nullptr;
    if (t.cost_huashen_cell) t.cost_huashen_cell->SetVisible(config != nullptr);
    if (config) {
      // Without bag data the player counts as having none.
      const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(first->id) : 0;
      ItemRecord shown;
      shown.item_id = first->id;
      if (t.cost_huashen_cell) t.cost_huashen_cell->SetData(shown);
      if (Language::Instance)
        SetHuashenRich(W("rich_hs_need_material"),
                Language::Instance->Format("Equipment", "ConsumeDescThree", config->name, have < first->count ? kShort : kMet,
                                           have, first->count),
                kTextSize, note);
      // Set from the material alone at first; the condition below can only take it away again. In
      // the branch without a config it stays false.
      enough = have >= first->count;
    } else {
      // A row that names no material known to the item tables cannot be paid.
      SetHuashenRich(W("rich_hs_need_material"), "", kTextSize, note);
    }
    // A condition of 0 or less means that the level asks for none.
    if (cost->cond > 0) {
      if (Language::Instance)
        SetHuashenRich(W("rich_hs_up_tips"),
                Language::Instance->Format("Equipment", "ConsumeDescUp", act < cost->cond ? kShort : kMet, act, cost->cond),
                kTextSize, note);
      if (Node* n = W("rich_hs_up_tips")) n->setVisible(true);
      if (Node* n = W("img_hs_up_tips_bg")) n->setVisible(true);
      // Both demands must hold. With 12 of 10 materials but a count of 3 against a condition of 4,
      // the first test passes, the second fails and the button stays off.
      enough = enough && cost->cond <= act;
    }
  } else {
    // With no row for the next level there is nothing to pay: the cell goes, the top-level text
    // takes the place of the material line, and the button is disabled because enough is still
    // false.
    if (t.cost_huashen_cell) t.cost_huashen_cell->SetVisible(false);
    SetHuashenRich(W("rich_hs_need_material"), HuashenText("Equipment", "HuaShenMaxLevel"), kTextSize, note);
  }
  // 6.
  t.enough = enough;
  // The button's glow goes with its enabled state, so it attracts attention only when a level can
  // be bought.
  if (auto* btn = dynamic_cast<Widget*>(W("btn_hs_streng"))) {
    btn->setEnabled(enough);
    XUI::SetButtonEffect(btn, enough);
  }
  // 7.
  const auto [flag, suit] = m.GetCarryIndex(AppearanceWord());
  // The tick is taken from the role's attribute at each redraw and replaces whatever
  // OnClickCarryPets had set in advance.
  t.isCarry = flag > 0;
  if (Node* tick = W("img_exhibition_is_check")) tick->setVisible(t.isCarry);
  if (RoleDisplay* figure = t.role_info_widget.get()) {
    const auto act_ph = ph_list.find("ph_actBtn");
    if (act_ph != ph_list.end()) {
      const float x = act_ph->second.origin.x + act_ph->second.size.width / 2;
      const float y = act_ph->second.origin.y + act_ph->second.size.height / 2 - kFigureDrop;
      // Placed again at each redraw because the top suit stands 10 further right: a figure at x
      // 130 goes to 140 with that suit and back to 130 with a lower one.
      figure->SetPosition(suit == EquipmentData::MAX_HUASHEN_LEVEL ? x + kTopSuitShift : x, y);
    }
    // Without a suit the appearance of suit level 1 is shown in grey as a preview; from level 1 on
    // the real one is shown in colour.
    figure->SetHuaShenResId(EquipmentData::GetShenHuaEffId(suit > 0 ? suit : 1), &EffectSheet);
    figure->MakeGray(suit <= 0);
    figure->SetRoleModel(0);
  }
  // 8.
  const bool open = EquipmentData::IsHuaShenOpen();
  if (Node* n = W("btn_huashen_jon")) n->setVisible(open);
  // The dot needs both the opened feature and at least one reminder, so it does not show beside a
  // hidden join button.
  if (Node* n = W("img_huashen_remind")) n->setVisible(open && m.GetHuaShenRemindNum() > 0);
}

// Switches the display of the suit's appearance. Without a suit it sends the request to switch on
// and leaves the tick alone, as there is nothing to show yet.
void EquipmentView::OnClickCarryPets() {
  HuaShenPanel& t = huashen_;
  if (SuitLevelShown() <= 0) {
    EquipmentCtrl::SendEquipHuaShen(2, 1);
    return;
  }
  // The tick changes at once for a quick response, and the new state is what gets sent: 1 for on,
  // 0 for off. The next FlushHuaShen sets it from the role's attribute again.
  t.isCarry = !t.isCarry;
  if (Node* tick = GetWidget(std::string(kHuashenRoot) + ".img_exhibition_is_check")) tick->setVisible(t.isCarry);
  EquipmentCtrl::SendEquipHuaShen(2, t.isCarry ? 1 : 0);
}

// Selects a position and redraws at once, so the stored enough flag already belongs to the new
// position when the level-up button is pressed.
void EquipmentView::OnClickHuaShenCell(BaseRender* cell) {
  auto* render = dynamic_cast<HuaShenRender*>(cell);
  const EQUIP_STRENGTHEN_INFO* r = render ? render->GetRecord() : nullptr;
  if (!r || r->slot == huashen_.huashen_slot) return;
  huashen_.huashen_slot = r->slot;
  FlushHuaShen();
}

void EquipmentView::OnClickHuaShenStreng() {
  // Checks the flag from the last redraw again, so a call that arrives while the cost is not met
  // sends nothing.
  if (!huashen_.enough) return;
  // The first argument picks the operation: 1 levels up the given position, while OnClickCarryPets
  // uses 2 for the display switch.
  EquipmentCtrl::SendEquipHuaShen(1, huashen_.huashen_slot);
}

// Drops the page's widgets together with the captions and dots that belong to them. The flags
// return to false so that a level-up click sends nothing before the next redraw; the selected
// position is left, as InitHuaShen sets it to 1.
void EquipmentView::ReleaseHuaShen() {
  HuaShenPanel& t = huashen_;
  t.huashen_cells.clear();
  t.captions.clear();
  t.reminds.clear();
  t.hua_sheng_cur_attr_list.reset();
  t.hua_sheng_next_attr_list.reset();
  t.role_info_widget.reset();
  t.cost_huashen_cell.reset();
  t.isCarry = false;
  t.enough = false;
}
