/*
 * Runs a tabbed window in which the player picks a recipe from a tree and composes it once or
 * several times. A load builds the tab bar, the demand slots, the selected cell and the accordion
 * if they do not exist yet, then OnChangeIndex swaps in the chosen tab's tree and clears the
 * panel. The accordion's callbacks meet in OnSeclectCell, which shows what ChosenRecipe reads from
 * the current leaf, and both buttons read that same leaf at click time. Reminder counts arrive by
 * global event in remind_temp_, which outlives the widgets, and FlushTabRemind paints them once a
 * tab bar exists.
 */
#include "game/equipment/equipment_compose_view.h"

#include "base/log.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "runtime/event_types.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "equmemnt_compose_ui_cfg";
constexpr int kFirstRowRecord = 2, kInnerRowRecord = 3, kRecipeRowRecord = 4, kDemandRecord = 5;

// Copies the layout record and then replaces its size with that of the placeholder named by
// size_ph. A missing table or record leaves a default row, and a missing placeholder leaves the
// record's own size, so the caller gets a usable value either way.
LayoutRecord ComposeRow(int record, const XuiPhList& phs, const char* size_ph) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  if (const LayoutRecord* r = table ? table->Get(record) : nullptr) row = *r;
  row.kind = "layout";
  if (auto it = phs.find(size_ph); it != phs.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  return row;
}

// Builds the reminder name of a compose tab: tab 3 gives "EQCOMPOSE3". It has to match the
// RemindName constants, since incoming counts are matched by the whole string.
std::string ComposeRemindName(int tab) { return "EQCOMPOSE" + std::to_string(tab); }

}  // namespace

// The path is looked up in the tree the accordion holds at that moment, so the same key can find a
// node on one tab and none on another. Different keys may share a path, as "soul_item" and
// "qi_hun_item" do with {4}.
const std::vector<EquipmentComposeView::JumpKey>& EquipmentComposeView::JumpKeys() {
  static const std::vector<JumpKey> keys = {
      {"wraithstone_item", {2}}, {"soul_item", {4}},      {"qi_hun_item", {4}},     {"shen_qi_item", {1}},
      {"zhu_que_item", {3, 3}},  {"zhan_gu_item", {3, 2}}, {"shen_dun_item", {3, 1}}, {"mounts_eq_item", {4, 0}},
      {"zodiac_eq_item", {5}},   {"zhu_xian_item", {5}},  {"shen_mo_item", {6}},    {"shen_yu_item", {6}},
      {"lun_hui_item", {7}},     {"fei_sheng_item", {8}}, {"collect_item", {9}},    {"lingdan_item", {9}}};
  return keys;
}

EquipmentComposeView::EquipmentComposeView() : XuiBaseView(ViewName::EquipmentCompose) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::compose_common;
  texture_path_list = {"res/xui/f_equipment.png", "res/xui/title.png"};
  std::vector<int> every;
  for (int t = 1; t <= kTabCount; ++t) {
    every.push_back(t);
    titlePathIndex[t] = ResPath::GetFTitle("equip_compose_title");
  }
  config_tab = {{"common_new_ui_cfg", 1, every}, {"common_new_ui_cfg", 2, every}, {kLayout, 1, every}};
  // The window's dots follow the counts for its whole life, built or not.
  if (GlobalEventSystem::Instance)
    remind_bind_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { ComposeChangeRemind(name, num); }));
}

EquipmentComposeView::~EquipmentComposeView() {
  // Dropping the binding first keeps a count event from calling into a window that is being torn
  // down.
  remind_bind_ = ScopedEvent();
  DeleteMe();
}

// May run more than once. Each widget is built behind a check of its own pointer, so a repeated
// load keeps what exists, while toggle visibility, button listeners and the chosen tab are set
// again each time.
void EquipmentComposeView::LoadCallBack(int index, int /*loaded_times*/) {
  Node* root = GetRootNode();
  Node* panel = GetWidget("layout_compose");
  if (!tabbar_ && root) {
    std::vector<std::string> backgrounds;
    std::vector<std::pair<std::string, std::string>> images;
    for (int i = 1; i <= kTabCount; ++i) {
      const std::string n = "compose_tab_" + std::to_string(i);
      images.emplace_back(ResPath::GetFTabbar(n + "_normal"), ResPath::GetFTabbar(n + "_select"));
      backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    }
    tabbar_ = std::make_unique<Tabbar>();
    tabbar_->SetStandInToggleSize(kBarToggleSize);
    tabbar_->CreateWithPathList(root, kBarX, kBarY, [this](int tab) { ChangeToIndex(tab); }, backgrounds, true, images);
    tabbar_->SetSpaceInterval(kBarSpace);
    tabbar_->ChangeToIndex(1);
    // A borrowed pointer for the base class; tabbar_ stays the owner, so ReleaseCallBack has to
    // clear this one as well.
    tabbar = tabbar_.get();
  }
  // Outside the creation block, so a later load takes the visibility from the model as it is then.
  // Without a model the toggles stay as they were.
  if (tabbar_)
    if (EquipmentData* m = EquipmentData::Instance)
      for (int i = 1; i <= kRebuiltTabs; ++i) tabbar_->SetToggleVisible(i, !m->GetAccordionInfo(i, true).empty());
  if (panel) {
    PrepareComposeButtons(dynamic_cast<Button*>(GetWidget("btn_one")), dynamic_cast<Button*>(GetWidget("btn_all")));
    if (auto* one = dynamic_cast<Button*>(GetWidget("btn_one")))
      one->addClickEventListener([this](Widget*) { OnClickOneCompose(); });
    if (auto* all = dynamic_cast<Button*>(GetWidget("btn_all")))
      all->addClickEventListener([this](Widget*) { OnClickAllCompose(); });
    TurnComposeDividers(GetWidget("img_item_bg_3"), GetWidget("img_item_bg_4"));
    if (Node* strip = GetWidget("scroll_tabbar_cps")) strip->setVisible(false);
  }
  if (!demand_item_ && panel) {
    // Placeholders that are not in the layout are skipped, so the grid gets as many cells as
    // positions were found: with the second one missing, three cells are made and the third
    // placeholder holds the second cell.
    std::vector<Vec2> places;
    for (int n = 1; n <= 4; ++n)
      if (auto ph = ph_list.find("ph_need_item_" + std::to_string(n)); ph != ph_list.end()) places.push_back(ph->second.origin);
    const LayoutRecord slot = ComposeRow(kDemandRecord, ph_list, "ph_need_item_1");
    const Size size = panel->getContentSize();
    demand_item_ = std::make_unique<BaseGrid>();
    demand_item_->CreateCellsByPos(size.width, size.height, places, [] { return std::make_unique<ComposeDemandRender>(); },
                                   &slot);
    demand_item_->AddTo(panel, 0, 0);
    if (ScrollView* v = demand_item_->GetView()) v->setTouchEnabled(false);
  }
  if (!seclect_cell_ && panel) {
    seclect_cell_ = std::make_unique<BaseCell>();
    if (auto ph = ph_list.find("ph_seclect_cell"); ph != ph_list.end()) {
      const Rect& r = ph->second;
      // Centres the cell in its placeholder: a placeholder 20 units wider than the cell shifts it
      // right by 10.
      seclect_cell_->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2,
                                 r.origin.y + (r.size.height - BaseCell::kSize) / 2);
    }
    seclect_cell_->AddTo(panel, 5);
    seclect_cell_->Flush();
  }
  if (!accordion_ && panel)
    if (auto ph = ph_list.find("ph_seclect_list"); ph != ph_list.end()) {
      const Rect& r = ph->second;
      // The plain accordion over the list area and the recipe list's: there is no recipe list.
      float w = r.size.width;
      // Stretches the width to the right edge of the recipe list's area. With this list at x 100
      // and the other at x 310, 400 wide, the width is 310 + 400 - 100 = 610.
      if (auto list = ph_list.find("ph_item_list"); list != ph_list.end())
        w = list->second.origin.x + list->second.size.width - r.origin.x;
      accordion_ = std::make_unique<AccordionCustom>();
      accordion_->Create(r.origin.x, r.origin.y, w, r.size.height,
                         [this] { return std::make_unique<ComposeAccordionItemRender>(this); }, 0,
                         {ComposeRow(kFirstRowRecord, ph_list, "ph_seclect_parent_item"),
                          ComposeRow(kInnerRowRecord, ph_list, "ph_seclect_parent_two_item")},
                         ComposeRow(kRecipeRowRecord, ph_list, "ph_seclect_child_item"));
      auto to_cell = [this](AccordionCustomItemRender* n) { OnSeclectCell(n); };
      accordion_->SetUnExpandCallBack(to_cell);
      accordion_->SetExpandCallBack(to_cell);
      accordion_->SetSelectCallBack(to_cell);
      accordion_->AddTo(panel, 200);
      // A starting tree. The OnChangeIndex call below replaces it, unless index lies outside 1 to
      // kTabCount, in which case this one stays.
      if (EquipmentData* m = EquipmentData::Instance)
        accordion_->SetData(ComposeAccordionTree(m->GetAccordionInfo(TabIndex::compose_common)));
    }
  // Has to follow the building above, because it drives the tab bar, the panel widgets and the
  // accordion.
  OnChangeIndex(index);
  // Counts kept before the tabs existed.
  FlushTabRemind();
}

void EquipmentComposeView::ShowIndexCallBack(int index) { OnChangeIndex(index); }

void EquipmentComposeView::OpenCallBack() { FlushTabRemind(); }

// Ignores a tab outside 1 to kTabCount. The tab number is stored before the tree is set, so
// CurComposeTab() already answers with the new tab while rows are built, and the panel is emptied
// because its recipe belonged to the old tree.
void EquipmentComposeView::OnChangeIndex(int tab) {
  if (tab < 1 || tab > kTabCount) return;
  cur_compose_tab_ = tab;
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  ShowComposePanel(PanelWidgets(), nullptr, btn_pos_x);
  if (!accordion_) return;
  EquipmentData* m = EquipmentData::Instance;
  accordion_->SetData(m ? ComposeAccordionTree(m->GetAccordionInfo(tab)) : std::vector<AccordionNode>{});
  accordion_->JumpItemByID(1);
}

// Collected afresh on each call because the widgets come and go with the layout. The pointers are
// borrowed, and any of them can be null.
ComposePanelWidgets EquipmentComposeView::PanelWidgets() const {
  return {seclect_cell_.get(), demand_item_.get(), GetWidget("rich_seclect_name"), dynamic_cast<Button*>(GetWidget("btn_one")),
          dynamic_cast<Button*>(GetWidget("btn_all"))};
}

void EquipmentComposeView::OnSeclectCell(BaseRender* /*node*/) {
  // The panel shows the current leaf: opening or closing a type or group leaves no recipe chosen.
  ShowComposePanel(PanelWidgets(), ChosenRecipe(), btn_pos_x);
}

// Returns null when there is no accordion, no current leaf, a leaf with other data, or a node
// without a recipe. The result points into the leaf's data, so use it at once and do not keep it
// across a SetData.
const ComposeRowData* EquipmentComposeView::ChosenRecipe() const {
  AccordionCustomItemRender* leaf = accordion_ ? accordion_->GetCurChildNode() : nullptr;
  const ComposeRowData* d = leaf ? leaf->GetData().AsObject<ComposeRowData>() : nullptr;
  return d && d->node.recipe ? d : nullptr;
}

void EquipmentComposeView::OnClickOneCompose() {
  if (const ComposeRowData* d = ChosenRecipe()) SendCompose(*d, 1);
}

void EquipmentComposeView::OnClickAllCompose() {
  // The keypad is handed over as the owning pointer itself, so it stays a member of this window
  // and is freed in ReleaseCallBack.
  if (const ComposeRowData* d = ChosenRecipe()) ComposeSeveral(*d, pop_num_view_);
}

void EquipmentComposeView::ComposeChangeRemind(const std::string& remind_name, int num) {
  for (int t = 1; t <= kRemindTabs; ++t)
    if (remind_name == ComposeRemindName(t)) {
      // Stored before the flush, since FlushTabRemind paints from this map. A count that comes
      // while the window is not built waits here until the next load or opening.
      remind_temp_[t] = num;
      Flush(0, "remind");
      return;
    }
}

void EquipmentComposeView::FlushTabRemind() {
  if (!tabbar_) return;
  // A count of 0 switches a dot off. Tabs that have had no count yet are not in the map and are
  // left alone.
  for (const auto& [tab, count] : remind_temp_) tabbar_->SetRemindByIndex(tab, count > 0, ResPath::GetFCommon("remind_bg_1"));
}

// One flush may carry several keys, handled one by one. A key that is neither "remind" nor in the
// jump table, such as "all", passes through without effect.
void EquipmentComposeView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  for (const auto& [key, value] : param_t) {
    if (key == "remind") {
      FlushTabRemind();
      continue;
    }
    for (const JumpKey& j : JumpKeys()) {
      if (key != j.key) continue;
      // `jie` may come as a boolean or a number: the fallback counts any non-zero number as set.
      // The break ends the search for this key, and the remaining flush keys are still handled.
      if (key == "qi_hun_item" && !value["jie"].AsBool(value["jie"].AsInt() != 0)) break;
      const int id = accordion_ ? accordion_->GetListID(j.path) : 0;
      if (id == 0) {
        // insert reports true the first time a pair such as "soul_item@3" is seen, so a repeated
        // jump does not fill the log.
        if (logged_jumps_.insert(key + "@" + std::to_string(cur_compose_tab_)).second)
          DebugLog("[EquipmentComposeView] jump key ", key, " names no node of compose tab ", cur_compose_tab_);
        break;
      }
      accordion_->JumpItemByID(id);
      break;
    }
  }
}

// Frees the widgets but keeps remind_temp_ and the event binding, so counts go on being collected
// and the next load can paint them. Tab 0 means that none is chosen.
void EquipmentComposeView::ReleaseCallBack() {
  tabbar = nullptr;
  accordion_.reset();
  seclect_cell_.reset();
  demand_item_.reset();
  tabbar_.reset();
  pop_num_view_.reset();
  cur_compose_tab_ = 0;
}
