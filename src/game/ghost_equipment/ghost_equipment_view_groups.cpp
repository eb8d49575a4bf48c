// The ghost equipment window's slot-group tab: the list of the eight slot groups, the selected
// group's eight worn pieces, its ghost level, experience bar and attributes now and at the next
// level, the get-way link, and the level-up, one-key wear, total attributes, recovery and rules
// buttons. The server decides every level-up and wear; the buttons only ask.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_renders.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Keeps one choice, select_tab, and redraws from it. InitGroupsView builds the widgets once and
// selects the first group; from then on a list pick runs SelectGroup, which stores the group and
// calls FlushGroupInfo and FlushSlotGrid. GroupsTab holds the widgets and the built flag that lets
// FlushGroupInfo run. Button and link clicks read select_tab at the moment of the press, so they
// follow the group on screen. The list rows stand apart from this: each draws from its own group
// number and updates its mark from the remind event.
constexpr const char* kGroupsTable = "ghost_equipmen_ui_cfg";
constexpr int kGroupsRecord = 1;
constexpr const char* kRowLayout = "ph_left_select_cell";
constexpr const char* kSlotGridName = "ghost_equip";
constexpr float kAttrFont = 18;
constexpr float kExpFont = 18;
constexpr float kLinkFont = 18;
constexpr double kBarFillTime = 0.5;
constexpr int kGroupsZ = 10;
constexpr float kDigitSpace = -2;

// May be null, so callers test the result before using it.
GhostEquipmentData* GroupsModel() { return GhostEquipmentData::Instance; }

std::string GhostText(const char* key) {
  return Language::Instance ? Language::Instance->Text("GhostEquipment", key) : std::string();
}

// The group's word ("幽冥" for group 1), "" past the list.
std::string GroupWord(int group) {
  // Groups count from 1 and the list from 0, so group 1 reads words[0]. A group of 0, or one past
  // the end, gives an empty string instead of an out-of-range read.
  const std::vector<std::string> words =
      Language::Instance ? Language::Instance->List("GhostEquipment", "NumTxt") : std::vector<std::string>();
  return group >= 1 && static_cast<size_t>(group) <= words.size() ? words[static_cast<size_t>(group - 1)] : std::string();
}

// Lays the rich text out and moves each line to the right end of its width.
void RichTextSetRight(RichText* rich) {
  if (!rich) return;
  // The children need their final positions and sizes before they can be measured, so the layout
  // is forced here.
  rich->formatText();
  const float width = rich->getContentSize().width;
  // Maps a line's y position to its right edge and its pieces. Pieces count as one line when their
  // y values are identical.
  std::map<float, std::pair<float, std::vector<Node*>>> lines;
  for (const auto& c : rich->getChildren()) {
    auto& line = lines[c->getPositionY()];
    // Takes the piece's x as its left end, so x plus the scaled width is its right end; the
    // largest one is the line's edge.
    line.first = std::max(line.first, c->getPositionX() + c->getContentSize().width * c->getScaleX());
    line.second.push_back(c.get());
  }
  for (auto& [y, line] : lines) {
    // With a width of 200 and a line ending at 150, every piece of that line moves 50 to the
    // right. A line that already fills or passes the width stays put. This needs a second pass
    // because the edge is known after all pieces are seen.
    const float shift = width - line.first;
    if (shift <= 0) continue;
    for (Node* n : line.second) n->setPositionX(n->getPositionX() + shift);
  }
}

// The cast yields null for a missing node as well as for one of another type, so both cases are
// skipped.
void LoadImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

}  // namespace

// ---------------------------------------------------------------------------------- row render

GhostLeftBaseRender::GhostLeftBaseRender() {
  // Each row binds for itself, so its mark can change without a list refresh. With no event system
  // the mark is still set by OnFlush. The handler captures this, so the binding must not outlive
  // the row.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// Swaps in an empty binding first, so the handler that captured this is released before the rest
// of the row is torn down.
GhostLeftBaseRender::~GhostLeftBaseRender() { remind_event_ = ScopedEvent(); }

// Returns 0 when the row has no numeric data; the flush and event methods take that as nothing to
// draw.
int GhostLeftBaseRender::Group() const { return data_.IsNumber() ? static_cast<int>(data_.AsInt()) : 0; }

bool GhostLeftBaseRender::IsRemindShown() const {
  auto it = node_t_list.find("img_remind");
  return it != node_t_list.end() && it->second && it->second->isVisible();
}

void GhostLeftBaseRender::CreateChild() { BaseRender::CreateChild(); }

// Shared by both row kinds. The group number is part of the image name: group 3 loads ghost_3 and
// ghost_l_name_3.
void GhostLeftBaseRender::DrawGroup() {
  const int g = Group();
  auto find = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  };
  LoadImage(find("img_ghost_head"), ResPath::GetFGhostEquip("ghost_" + std::to_string(g)));
  LoadImage(find("img_ghost_l_name"), ResPath::GetFGhostEquip("ghost_l_name_" + std::to_string(g)));
}

// Asks the model for the current count, since the remind event reports changes and not the state a
// new row starts with.
void GhostLeftBaseRender::OnFlush() {
  const int g = Group();
  if (g <= 0) return;
  DrawGroup();
  ShowRemind(GroupsModel() && GroupsModel()->GetRemidnNum(g) > 0);
}

// Same pictures as the base row, but the mark follows the group's wash remind instead of its
// general one.
void GhostEquipBaseRender::OnFlush() {
  const int g = Group();
  if (g <= 0) return;
  DrawGroup();
  ShowRemind(GroupsModel() && GroupsModel()->GetGhostEquipWashRemind(g) > 0);
}

// The remind name is the same for every group, so the number sent with it is ignored and the row
// asks the model about its own group.
void GhostEquipBaseRender::OnRemindChange(const std::string& remind_name, int) {
  const int g = Group();
  if (g <= 0 || remind_name != RemindName::GhostEquipWash) return;
  ShowRemind(GroupsModel() && GroupsModel()->GetGhostEquipWashRemind(g) > 0);
}

// Here the name carries the group: row 3 answers to "GhostEquip3" alone, so the number sent can be
// used directly as that row's count.
void GhostLeftBaseRender::OnRemindChange(const std::string& remind_name, int num) {
  const int g = Group();
  if (g <= 0 || remind_name != "GhostEquip" + std::to_string(g)) return;
  ShowRemind(num > 0);
}

void GhostLeftBaseRender::ShowRemind(bool on) {
  auto it = node_t_list.find("img_remind");
  if (it != node_t_list.end() && it->second) it->second->setVisible(on);
}

// Replaces the default selection frame with one slightly smaller than the row and centred in it.
// The image is chosen before the base call, which makes the frame; the size can be set once the
// frame exists.
void GhostLeftBaseRender::CreateSelectEffect() {
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  SetSelectEffectImage(ResPath::GetFCommon("seclect_cell_2"), Rect(10, 10, 10, 10));
  BaseRender::CreateSelectEffect();
  if (Node* frame = select_effect()) {
    // A row smaller than the margins would give a negative size, so both sides stop at 0.
    frame->setContentSize(Size(std::max(0.f, s.width - kSelectNarrower), std::max(0.f, s.height - kSelectLower)));
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(s.width / 2, s.height / 2);
  }
}

// ---------------------------------------------------------------------------------- build

GhostEquipmentView::GroupsTab::GroupsTab() = default;
GhostEquipmentView::GroupsTab::~GroupsTab() = default;

void GhostEquipmentView::InitGroupsView() {
  // One button stands for the whole layout. Without it nothing is bound or created, and built
  // stays false so FlushGroupInfo does nothing.
  if (!GroupsWidget("btn_upgrade")) {
    ErrorLog("[GhostEquipmentView] the slot-group tab's layout is missing");
    return;
  }
  select_tab = 1;
  CreateSlotGrid();
  CreateLevelBar();
  CreateProgBar();
  if (auto* rich = dynamic_cast<RichText*>(GroupsWidget("rich_attr"))) rich->setVerticalSpace(4);
  // All five buttons go through OnClickGroupBtn with a state value, so the choice of action stays
  // in one switch.
  XUI::AddClickEventListener(GroupsWidget("btn_one_put"), [this] { OnClickGroupBtn(BTN_STATE::ONE_PUT); }, true);
  XUI::AddClickEventListener(GroupsWidget("btn_recovery"), [this] { OnClickGroupBtn(BTN_STATE::RECOVERY); }, true);
  XUI::AddClickEventListener(GroupsWidget("btn_upgrade"), [this] { OnClickGroupBtn(BTN_STATE::UPGRADE); }, true);
  XUI::AddClickEventListener(GroupsWidget("btn_total_attr"), [this] { OnClickGroupBtn(BTN_STATE::TOTAL_ATTR); }, true);
  XUI::AddClickEventListener(GroupsWidget("btn_tips"), [this] { OnClickGroupBtn(BTN_STATE::TIPS); }, true);
  // Must be set before the first selection below: that selection leads to FlushGroupInfo, which
  // returns at once while built is false.
  groups_.built = true;
  // The list selects its first row: every first load starts on group 1.
  CreateGroupList();
  // List positions count from 1. With no list or no rows there is nothing to trigger the callback,
  // so the else branch selects group 1 directly.
  if (groups_.group_list && groups_.group_list->GetCount() > 0) groups_.group_list->SelectIndex(1);
  else SelectGroup(1);
}

void GhostEquipmentView::CreateGroupList() {
  GroupsTab& t = groups_;
  Node* page = GetWidget(kGroupsRoot);
  const std::optional<Rect> ph = TabPlaceholder(kGroupsRoot, "ph_left_select_panel");
  // The check on group_list makes a second call harmless; a list is made again after
  // ReleaseGroupsView has reset it.
  if (!page || !ph || t.group_list) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kGroupsTable);
  const LayoutRecord* record = table ? table->Get(kGroupsRecord) : nullptr;
  const LayoutRecord* row = record ? FindLayoutRecord(*record, kRowLayout) : nullptr;
  t.group_list = ListView::Create(ph->origin.x, ph->origin.y, ph->size.width, ph->size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<GhostLeftBaseRender>(); }, row);
  t.group_list->SetJumpDirection(ListView::Top);
  t.group_list->AddTo(page, kGroupsZ);
  t.group_list->SetSelectCallBack([this](BaseRender* render, int) {
    auto* r = dynamic_cast<GhostLeftBaseRender*>(render);
    // A row that is null or has no group falls back to group 1.
    SelectGroup(r && r->Group() > 0 ? r->Group() : 1);
  });
  // One row per group of the ghost table.
  const size_t groups = godDemonConfig ? godDemonConfig->godDemonBasicInfo.size() : 0;
  std::vector<ViewValue> rows;
  // The data of a row is the group number itself, which Group() reads back. The smaller of the
  // table size and EQUIP_MAX_NUM decides the row count, so a longer table adds no rows and a
  // missing one leaves the list empty.
  for (size_t g = 1; g <= std::min<size_t>(groups, EQUIP_MAX_NUM); ++g) rows.emplace_back(static_cast<int>(g));
  t.group_list->SetDataList(std::move(rows));
}

void GhostEquipmentView::CreateSlotGrid() {
  GroupsTab& t = groups_;
  Node* layout = GroupsWidget("layout_slot_cells");
  if (!layout || t.slot_grid) return;
  std::vector<Vec2> places;
  for (int i = 1; i <= EQUIP_MAX_NUM; ++i) {
    const std::optional<Rect> ph = TabPlaceholder(kGroupsRoot, "ph_cell_" + std::to_string(i));
    // A missing placeholder still adds an entry, at the origin, so that cell i - 1 keeps belonging
    // to slot i.
    places.push_back(ph ? ph->origin : Vec2{0, 0});
  }
  const Size size = layout->getContentSize();
  t.slot_grid = std::make_unique<BaseGrid>();
  t.slot_grid->CreateCellsByPos(size.width, size.height, places, [] {
    auto cell = std::make_unique<BaseCell>();
    // The cell's own tip is switched off because OnClickSlotCell opens the tip for the whole grid.
    cell->SetIsShowTips(false);
    return cell;
  });
  t.slot_grid->SetGridName(kSlotGridName);
  t.slot_grid->AddTo(layout, 0, 0, kGroupsZ);
  t.slot_grid->SetSelectCallBack([this](BaseRender* cell, int) { OnClickSlotCell(cell); });
  for (int i = 1; i <= EQUIP_MAX_NUM; ++i)
    if (auto* cell = dynamic_cast<BaseCell*>(t.slot_grid->GetCell(i - 1)))
      cell->SetSkinStyle({.bg = ResPath::GetFGhostEquip("ghost_equip"),
                          .bg_ta = ResPath::GetFGhostEquip("ghost_equip_" + std::to_string(i))});
}

void GhostEquipmentView::CreateLevelBar() {
  GroupsTab& t = groups_;
  Node* page = GetWidget(kGroupsRoot);
  const std::optional<Rect> ph = TabPlaceholder(kGroupsRoot, "ph_grade");
  if (!page || !ph || t.level_bar) return;
  t.level_bar = std::make_unique<NumberBar>();
  t.level_bar->SetRootPath(ResPath::GetFUINumberRoot() + "ghost_txt_");
  t.level_bar->SetGravity(2);
  t.level_bar->SetSpace(kDigitSpace);
  // The page takes ownership of the node, while the NumberBar object stays in level_bar so
  // FlushGroupInfo can change the number.
  if (std::unique_ptr<Node> v = t.level_bar->TakeView()) {
    v->setName("ghost_level_number");
    // Anchored to the right side of the placeholder: an x of 100 and a width of 60 put the node at
    // 160.
    v->setPosition(ph->origin.x + ph->size.width, ph->origin.y);
    page->addChild(std::move(v), kGroupsZ);
  }
}

void GhostEquipmentView::CreateProgBar() {
  GroupsTab& t = groups_;
  auto* bar = dynamic_cast<LoadingBar*>(GroupsWidget("prog_ghost"));
  if (!bar || t.prog) return;
  t.prog = std::make_unique<ProgressBar>();
  t.prog->SetView(bar);
  t.prog->SetTotalTime(kBarFillTime);
  // Runs while the bar moves, passing the current percentage, so the glow travels with the fill
  // toward its target.
  t.prog->SetUpdateCallback([this](float current) {
    if (groups_.prog) UpdateProgGlow(current, groups_.prog->GetTargetPercent());
  });
  t.prog_glow = NodeRef(CommonFunc::CreateProgClippingEffect(GroupsWidget("layout_prog_bar"), bar));
  // Stays hidden until UpdateProgGlow sees a target that is neither empty nor full.
  if (Node* glow = t.prog_glow.get()) glow->setVisible(false);
  if (auto* lbl = dynamic_cast<Label*>(GroupsWidget("lbl_prog"))) lbl->enableOutline(Color4B{0, 0, 0, 255}, XUI::outline_size);
}

// The resets matter for building again, because the four Create methods return early while their
// widget exists. Clearing built keeps FlushGroupInfo from running in between.
void GhostEquipmentView::ReleaseGroupsView() {
  GroupsTab& t = groups_;
  t.slot_grid.reset();
  t.group_list.reset();
  t.level_bar.reset();
  t.prog.reset();
  t.prog_glow.reset();
  t.get_way.reset();
  t.built = false;
  select_tab = 1;
}

// ---------------------------------------------------------------------------------- refresh

void GhostEquipmentView::SelectGroup(int group) {
  // Stored before the two refreshes, which both read it. A number outside 1 to EQUIP_MAX_NUM
  // becomes 1.
  select_tab = group >= 1 && group <= EQUIP_MAX_NUM ? group : 1;
  FlushGroupInfo();
  FlushSlotGrid();
}

void GhostEquipmentView::FlushGroupInfo() {
  GroupsTab& t = groups_;
  GhostEquipmentData* m = GroupsModel();
  if (!t.built || !m) return;
  const int g = select_tab;
  const std::string gs = std::to_string(g);
  // 1.
  const GhostEquipmentData::GhostInfo& info = m->GetGhostInfo(g);
  // 2.
  LoadImage(GroupsWidget("img_ghost_name"), ResPath::GetFGhostEquip("ghost_name_" + gs));
  LoadImage(GroupsWidget("img_ghost_big"), ResPath::GetFBigPainting("ghost_m_" + gs));
  // 3.
  if (t.level_bar) t.level_bar->SetNumber(info.nLevel);
  // 4.
  Node* one_put = GroupsWidget("btn_one_put");
  // The effect reflects the selected group's better pieces, while a click on the button covers the
  // groups returned by GetAllRemindBetterEquip.
  const bool better = !m->GetGhostBetterEquip(g).empty();
  XUI::SetButtonEffect(one_put, better, kOneKeyEffect);
  // 5.
  if (auto* rich = dynamic_cast<RichText*>(GroupsWidget("rich_attr"))) {
    const std::string text = RoleAttrFormat::DifferFormatRoleAttrContent(
        RoleAttrFormat::ToAttrListF(info.tCurAttr), RoleAttrFormat::ToAttrListF(info.tNextAttr), GhostText("TwoAttr"),
        GhostText("ThreeAttr"));
    RichTextUtil::ParseRichText(rich, text, kAttrFont);
    XUI::RichTextSetCenter(rich);
  }
  // 6.
  if (auto* rich = dynamic_cast<RichText*>(GroupsWidget("rich_exp"))) {
    RichTextUtil::ParseRichText(
        rich, Language::Instance ? Language::Instance->Format("GhostEquipment", "HasName", GroupWord(g), info.nExp) : "",
        kExpFont);
    // Has to follow the parsing, because the shift is computed from the pieces that parsing
    // creates.
    RichTextSetRight(rich);
  }
  // 7.
  if (Node* line = GroupsWidget("layout_get_way")) {
    // A new link is made on each refresh, so the former one is removed first or they would pile up
    // on top of each other.
    line->removeAllChildren();
    auto link = RichTextUtil::CreateLinkText(GhostText("GetWay"), kLinkFont, Color3B{0x1c, 0xf2, 0x1c}, [this] { OnClickGetWay(); });
    link->setName("link_get_way");
    const Size ls = line->getContentSize();
    link->setPosition(std::max(0.f, ls.width - link->getContentSize().width), 0);
    t.get_way = line->addChild(std::move(link));
  }
  // 8.
  Node* upgrade = GroupsWidget("btn_upgrade");
  auto* prog_text = dynamic_cast<Label*>(GroupsWidget("lbl_prog"));
  // A next-level requirement of 0 or less is treated as the top level: fixed text, no button
  // effect and, further down, a full bar.
  if (info.nNextExp <= 0) {
    if (prog_text) prog_text->setString(GhostText("Max_Level"));
    XUI::SetButtonEffect(upgrade, false);
  } else {
    if (prog_text) prog_text->setString(std::to_string(info.nExp) + "/" + std::to_string(info.nNextExp));
    XUI::SetButtonEffect(upgrade, info.nExp >= info.nNextExp);
  }
  // 9.
  float percent = 100;
  // The default of 100 serves the top level and also keeps the division away from zero. 30 of 120
  // gives 25, and 150 of 120 is capped at 100.
  if (info.nNextExp > 0)
    percent = std::min(100.f, static_cast<float>(static_cast<double>(info.nExp) / static_cast<double>(info.nNextExp) * 100.0));
  if (t.prog) t.prog->SetPercent(percent, true);
}

void GhostEquipmentView::FlushSlotGrid() {
  GroupsTab& t = groups_;
  if (!t.slot_grid) return;
  for (int i = 1; i <= EQUIP_MAX_NUM; ++i) {
    auto* cell = dynamic_cast<BaseCell*>(t.slot_grid->GetCell(i - 1));
    if (!cell) continue;
    // The worn position comes from the group and the slot together. Without equipment data the
    // result is null and the cell is cleared, so no piece of the previous group stays visible.
    const ItemRecord* worn =
        EquipData::Instance ? EquipData::Instance->GetGridData(GhostEquipmentData::WornPos(select_tab, i)) : nullptr;
    if (worn) cell->SetData(*worn);
    else cell->ClearData();
  }
}

void GhostEquipmentView::UpdateProgGlow(float current, float target) {
  Node* glow = groups_.prog_glow.get();
  if (!glow) return;
  // Maps 0 to 100 onto a range centred on zero: 0 lands at minus half of kBarWidth, 50 at 0 and
  // 100 at plus half.
  glow->setPosition(current / 100.0f * kBarWidth - kBarWidth / 2, 0);
  // Judged by the target and not the current value, so the glow stays on for a whole run toward 60
  // and stays off for a run toward 100.
  glow->setVisible(target > 0 && target < 100);
}

// ---------------------------------------------------------------------------------- actions

void GhostEquipmentView::OnClickGroupBtn(int btn_state) {
  const int g = select_tab;
  switch (btn_state) {
    case BTN_STATE::UPGRADE: GhostEquipmentCtrl::SendCSGhostEquipUpgrade(g); return;
    case BTN_STATE::ONE_PUT:
      // Every group whose last computed better map holds a piece, one request each.
      if (GroupsModel())
        for (const auto& [group, map] : GroupsModel()->GetAllRemindBetterEquip()) GhostEquipmentCtrl::SendOneKeyWearEquip(map);
      return;
    case BTN_STATE::TOTAL_ATTR:
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::GhostPage(g));
      return;
    case BTN_STATE::RECOVERY:
      if (GhostEquipmentCtrl::Instance) GhostEquipmentCtrl::Instance->OpenRecovery(g);
      return;
    case BTN_STATE::TIPS:
      if (DescTipService::Instance) DescTipService::Instance->SetContent(GhostText("Content"), GhostText("Title"));
      return;
    default: return;
  }
}

void GhostEquipmentView::OnClickSlotCell(BaseRender* cell) {
  auto* c = dynamic_cast<BaseCell*>(cell);
  // An item id of 0 marks an empty cell, which opens nothing.
  if (!c || c->GetCellItem().item_id == 0 || !TipsCtrl::Instance) return;
  if (const ItemRecord* rec = c->GetData().AsObject<ItemRecord>())
    TipsCtrl::Instance->OpenItem(ViewValue::Object(*rec), EquipTip::FROM_BAG_EQUIP);
}

void GhostEquipmentView::OnClickGetWay() {
  // Roads are numbered in group order: group 1 opens kGetWayRoad itself and group 3 opens
  // kGetWayRoad + 2.
  if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(kGetWayRoad + (select_tab - 1));
}
