// The boss window's frame: settings and layout rows, the tab table and its routing, the group
// strip, the top list, the group dots, the shared display and dialog, the one-second tick, the
// guide nodes and the release.
#include "game/boss/boss_view.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/scenes/scene_record.h"
#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/time/time_ctrl.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Runs the boss window's tabs from one table: InitTable gives each tab its group, its display flag
// and a set of optional actions, and the hooks find the tab with RowOf and call the matching
// action. Loading records a tab in built_, which flushes, jumps and the one-second tick check
// before they touch its widgets. Showing a tab asks the function gate, hands view_param to the
// show action and moves the group strip and the top list along. Presses on either of those come
// back through ChangeToIndex. ReleaseCallBack clears all of it for the next load.
constexpr const char* kBossBossUi = "boss_ui_cfg";
constexpr int kDirectionDown = 4;
// Where the group strip stands in layout_boss_common (the right edge of the panel).
constexpr float kStripX = 905, kStripY = 530;  // the strip's top: its toggles go down from it

BossData* BossModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

// Asks about the whole view when no tab is given. Without a view manager there is no gate, and
// everything may be shown.
bool CanShow(const std::string& view, std::optional<int> tab = std::nullopt) {
  return !ViewManager::Instance || ViewManager::Instance->CanShowUi(view, tab).allowed;
}

// The group strip as the function gate sees it: its toggles are groups, not tabs of the window
// (toggle 10 is not the tab numbered 10), so the gate neither lists nor hides them; the window
// decides their visibility itself.
class BossGroupStrip : public TabbarTwo {
 public:
  // An empty list keeps the gate from treating toggles 10, 20, 30 and 40 as tab numbers.
  std::vector<int> GetFunTabIndexes() const override { return {}; }
  void SetToggleVisible(int, bool) override {}
  // The qualified call goes past the empty override above, which makes this the way to really show
  // or hide a toggle.
  void SetGroupVisible(int toggle, bool visible) { TabbarTwo::SetToggleVisible(toggle, visible); }
};

// A button of the top list; its data is a tab index.
class BossTopListRender : public BaseRender {
 public:
  explicit BossTopListRender(BossView* view) : view_(view) {}

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Node* bg = node_t_list["img_bg"].get()) {
      BossView* view = view_;
      // The tab is read from data_ at the press, not captured here, so a button that was given
      // other data opens the tab it shows now.
      XUI::AddClickEventListener(bg, [this, view] {
        if (view && data_.IsNumber()) view->ChangeToIndex(static_cast<int>(data_.AsInt()));
      });
    }
  }
  void OnFlush() override {
    // A button without a number as data has no tab to draw, and its images stay as they are.
    if (!data_.IsNumber()) return;
    const int tab = static_cast<int>(data_.AsInt());
    const char* state = IsSelect() ? "_select" : "_normal";
    if (auto* bg = dynamic_cast<ImageView*>(node_t_list["img_bg"].get()))
      bg->loadTexture(ResPath::GetTabbarBtn(IsSelect() ? "btn_002_select" : "btn_002_normal"));
    if (auto* title = dynamic_cast<ImageView*>(node_t_list["img_title"].get()))
      title->loadTexture(ResPath::GetTabbar("boss_top_tab_" + std::to_string(tab) + state));
    // The dot is redrawn with each flush from the model's count for this one tab; without a model
    // it is hidden.
    if (Node* dot = node_t_list["img_remind"].get()) {
      const BossData* m = BossModel();
      dot->setVisible(m && m->GetRemindNumByTabIndex(tab) > 0);
    }
  }
  // No separate selection effect is made, because OnFlush shows the selection by swapping the
  // background and title images.
  void CreateSelectEffect() override {}
  // The images depend on IsSelect, so a change of selection must redraw the button.
  void OnSelectChange(bool) override { Flush(); }

 private:
  BossView* view_;
};

}  // namespace

// Adapts the resource path lookup to the pair of path and name that ModelAnimate asks for. It is
// static and captures nothing, so the function may outlive the window.
ModelAnimate::PathFunc BossView::MonsterSheet() {
  return [](int id, const std::string& action, int dir) {
    AnimRes r = ResPath::GetMonsterAnimPath(id, action, dir);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// ---------------------------------------------------------------------------------- display

BossDisplay::BossDisplay(Node* parent) : model_(std::make_unique<ModelAnimate>(BossView::MonsterSheet(), parent, kDirectionDown)) {
  // These are only the starting values; SetAnimPosition later moves and scales the model for the
  // monster being shown.
  model_->SetFrameInterval(BossView::kStandFrameInterval);
  model_->SetZOrder(BossView::kDisplayZ);
  model_->SetAnimPosition(BossView::kDisplayX, BossView::kDisplayY);
}
BossDisplay::~BossDisplay() = default;

void BossDisplay::Show(int model_id) { model_->Show(model_id); }

// Adds the configured offset and scale of the current model id, so Show must come before it or the
// previous model's row is used. With x = 100 and a row of x = -20 and scale 0.8, the model stands
// at 80 with scale 0.8.
void BossDisplay::SetAnimPosition(float x, float y) {
  // A model without a row gets scale 1, which also undoes the scale set for the model before it.
  float scale = 1;
  if (auto it = Config.MonsterPosAndScale.find(model_->GetModelId()); it != Config.MonsterPosAndScale.end()) {
    x += static_cast<float>(it->second.x);
    y += static_cast<float>(it->second.y);
    scale = static_cast<float>(it->second.scale);
  }
  model_->SetAnimPosition(x, y);
  model_->SetScale(scale);
}

void BossDisplay::SetVisible(bool visible) { model_->SetVisible(visible); }

// ---------------------------------------------------------------------------------- tables

int BossView::GroupOf(int tab) {
  for (int group : {kGroupWild, kGroupCountry, kGroupThree, kGroupXianYu}) {
    const auto& tabs = RemindTabs(group);
    if (std::find(tabs.begin(), tabs.end(), tab) != tabs.end()) return group;
  }
  // boss_xianjin has a top-list button but is absent from the remind list, so the loop above
  // misses it and it is matched by hand.
  if (tab == TabIndex::boss_xianjin) return kGroupXianYu;
  return kGroupWild;
}

// The order here is the order of the buttons from left to right. The lists are function statics,
// so the returned reference stays valid. An unknown group gives the wild list.
const std::vector<int>& BossView::TopListTabs(int group) {
  using namespace TabIndex;
  static const std::vector<int> g10 = {boss_wild, boss_personal, boss_world, boss_wing, boss_yueling, boss_shenxiao};
  static const std::vector<int> g20 = {boss_shanhai, boss_shenshou, boss_treasure, boss_history};
  static const std::vector<int> g30 = {boss_qunxiong, boss_daqian, boss_mohua};
  static const std::vector<int> g40 = {boss_xianyu, boss_xianjin};
  switch (group) {
    case kGroupCountry: return g20;
    case kGroupThree: return g30;
    case kGroupXianYu: return g40;
    default: return g10;
  }
}

// The tabs whose reminder counts light the group's dot. Two groups differ from their top lists:
// the country group adds boss_zhuansheng, and the XianYu group leaves out boss_xianjin. The others
// share the top list.
const std::vector<int>& BossView::RemindTabs(int group) {
  using namespace TabIndex;
  static const std::vector<int> g20 = {boss_shanhai, boss_shenshou, boss_treasure, boss_history, boss_zhuansheng};
  static const std::vector<int> g40 = {boss_xianyu};
  switch (group) {
    case kGroupCountry: return g20;
    case kGroupXianYu: return g40;
    default: return TopListTabs(group);
  }
}

// The tabs OnSecond visits. A tab given an each_second action in InitTable must be added here too
// and the array size raised, or its action never runs.
const std::array<int, 10>& BossView::TickOrder() {
  using namespace TabIndex;
  static const std::array<int, 10> order = {boss_world,   boss_personal, boss_treasure, boss_daqian,   boss_mohua,
                                            boss_history, boss_wing,     boss_yueling,  boss_shenxiao, boss_xianjin};
  return order;
}

// Works on a copy of the table's record, so setting the kind and size does not change the shared
// layout table. Without a table or record the row starts from defaults.
LayoutRecord BossView::RowLayout(int record, const XuiPhList& phs, const char* size_ph) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get(kBossBossUi);
  if (const LayoutRecord* r = table ? table->Get(record) : nullptr) row = *r;
  row.kind = "layout";
  // The row takes only the size of the placeholder, not its position; without that placeholder the
  // size of the record stays.
  if (auto it = phs.find(size_ph); it != phs.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  return row;
}

// The shorter way in for a row that is a record of the boss layout table; the other overload takes
// a row the caller has prepared.
std::unique_ptr<ListView> BossView::BossList(Node* parent, const XuiPhList& phs, const char* ph_name, int record,
                                             const char* row_ph, std::function<std::unique_ptr<BaseRender>()> factory,
                                             std::function<void(int)> on_select) {
  return BossList(parent, phs, ph_name, RowLayout(record, phs, row_ph), std::move(factory), std::move(on_select));
}

std::unique_ptr<ListView> BossView::BossList(Node* parent, const XuiPhList& phs, const char* ph_name,
                                             const LayoutRecord& row,
                                             std::function<std::unique_ptr<BaseRender>()> factory,
                                             std::function<void(int)> on_select) {
  auto ph = phs.find(ph_name);
  // Null means the tab's layout has no place for the list, so callers must test the result before
  // using it.
  if (!parent || ph == phs.end()) return nullptr;
  const Rect r = ph->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               std::move(factory), &row);
  list->SetItemsInterval(0);
  list->SetJumpDirection(ListView::Top);
  // A list without a handler gets no select callback at all, so an empty function is never called.
  // Handlers receive only the index, not the row's renderer.
  if (on_select) list->SetSelectCallBack([on_select = std::move(on_select)](BaseRender*, int index) { on_select(index); });
  list->AddTo(parent, 10);
  return list;
}

// Numbers rows from 1, as the range checks in the jump actions do: n = 3 gives 1, 2, 3 and n = 0
// gives an empty list.
std::vector<ViewValue> BossView::RowIndexes(size_t n) {
  std::vector<ViewValue> indexes;
  indexes.reserve(n);
  for (size_t i = 1; i <= n; ++i) indexes.emplace_back(static_cast<int64_t>(i));
  return indexes;
}

// Makes a grid of 3 columns by 2 rows, six cells in all, or null when the parent or the
// placeholder is missing.
std::unique_ptr<BaseGrid> BossView::RewardGrid(Node* parent, const XuiPhList& phs, const char* ph_name) {
  auto ph = phs.find(ph_name);
  if (!parent || ph == phs.end()) return nullptr;
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = 6;
  p.col = 3;
  p.row = 2;
  p.itemRender = [] { return std::make_unique<CommonCell>(); };
  p.show_has_data_cell = true;
  grid->CreateCells(p);
  const Rect r = ph->second;
  // Centres the grid on the placeholder: half the grid's width is taken from the placeholder's
  // middle. With origin 100, width 300 and cells 80 wide, the left edge is 100 + 150 - 120 = 130.
  // The same is done for the height.
  grid->AddTo(parent, r.origin.x + r.size.width / 2 - p.col * p.w / 2, r.origin.y + r.size.height / 2 - p.row * p.h / 2, 100);
  return grid;
}

// A standard row with an empty name does not count, so the monster table is asked next; with
// neither, the name is empty.
std::string BossView::BossName(int monster_id) {
  if (const StdMonsterRow* row = BossData::GetStdMonster(monster_id); row && !row->name.empty()) return row->name;
  auto cfg = BossData::GetMonsterCfg(monster_id);
  return cfg ? cfg->name : "";
}

// Unlike BossName, a standard row settles the matter whatever its level is, so a level of 0 there
// is returned and the monster table is not asked.
int BossView::BossLevel(int monster_id) {
  if (const StdMonsterRow* row = BossData::GetStdMonster(monster_id)) return row->level;
  auto cfg = BossData::GetMonsterCfg(monster_id);
  return cfg ? cfg->level : 0;
}

// Gives an empty name when there is no config manager or no record for the scene.
std::string BossView::SceneName(int scene_id) {
  if (!ConfigManager::Instance) return "";
  auto record = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(scene_id);
  return record ? record->name : "";
}

// The whole seconds left on the server's clock, rounded down: 59.9 gives 59 and 0.4 gives 0. A
// time already past gives 0, so callers never see a negative count.
int64_t BossView::SecondsUntil(double mini_time) {
  const double left = TimeCtrl::GetTimeStampByMiniTime(mini_time) - TimeCtrl::GetServerTime();
  if (!(left > 0)) return 0;  // also NaN
  // The limit is applied before the cast, because converting a double too large for int64_t is
  // undefined.
  return left >= static_cast<double>(kMaxSecondsUntil) ? kMaxSecondsUntil : static_cast<int64_t>(left);
}

// Turns a reward list into cell data in its own order; an entry without a bind value gets 0.
std::vector<ViewValue> BossView::GridCells(const RewardList0& list) {
  std::vector<ViewValue> cells;
  for (const AwardEntry& e : list.items)
    cells.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
  return cells;
}

// ---------------------------------------------------------------------------------- set-up

BossView::BossView() : XuiBaseView(ViewName::Boss) {
  using namespace TabIndex;
  // These starting types match the ones ShowIndexCallBack picks when the window is opened without
  // a type: 1 for QunXiong and 2 for XianYu.
  qunxiong_.type = 1;
  xianyu_.type = 2;
  def_index = boss_wild;
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/boss.png", "res/xui/mo_hua_icon.png"};
  titlePath = "res/xui/title/boss_title.png";
  SetRootNodeOffPos(Vec2{0, 18});
  open_mode = OpenMode::OpenOnly;
  close_mode = CloseMode::CloseDestroy;
  is_async_load = true;
  const std::vector<int> all = {0};
  // Each row names a layout table, a record and the tabs that use it. boss_shanhai is the one tab
  // with two records of its own, 5 and 6. A new tab needs a row here as well as one in InitTable.
  config_tab = {{"common_new_ui_cfg", 1, all},       {"common_new_ui_cfg", 2, all},
                {kBossBossUi, 2, {boss_wild}},           {kBossBossUi, 3, {boss_personal}},
                {kBossBossUi, 4, {boss_world}},          {kBossBossUi, 5, {boss_shanhai}},
                {kBossBossUi, 8, {boss_shenshou}},       {kBossBossUi, 12, {boss_treasure}},
                {kBossBossUi, 14, {boss_qunxiong}},      {kBossBossUi, 15, {boss_daqian}},
                {kBossBossUi, 16, {boss_mohua}},         {kBossBossUi, 18, {boss_history}},
                {kBossBossUi, 19, {boss_zhuansheng}},    {kBossBossUi, 20, {boss_xianyu}},
                {kBossBossUi, 21, {boss_xianjin}},       {kBossBossUi, 22, {boss_wing}},
                {kBossBossUi, 23, {boss_yueling}},       {kBossBossUi, 24, {boss_shenxiao}},
                {kBossBossUi, 1, all},                   {kBossBossUi, 6, {boss_shanhai}, false}};
  // The table must be filled before the hooks run, since RowOf finds nothing in an empty table and
  // they would skip the tab's actions.
  InitTable();
}

BossView::~BossView() { DeleteMe(); }

// Fills rows_ and then the actions of each tab. An action left empty means the tab has nothing to
// do at that step, and the hooks test for it before calling. The actions capture this and live in
// the window's own table.
void BossView::InitTable() {
  using namespace TabIndex;
  // tab, group, top-list button, shared display
  const struct {
    int tab, group;
    bool top, display;
  } rows[] = {
      {boss_wild, 10, true, false},       {boss_personal, 10, true, true},  {boss_world, 10, true, false},
      {boss_wing, 10, true, true},        {boss_yueling, 10, true, true},   {boss_shenxiao, 10, true, false},
      {boss_shanhai, 20, true, true},     {boss_shenshou, 20, true, false}, {boss_treasure, 20, true, true},
      {boss_history, 20, true, false},    {boss_zhuansheng, 20, false, true}, {boss_qunxiong, 30, true, false},
      {boss_daqian, 30, true, false},     {boss_mohua, 30, true, true},     {boss_xianyu, 40, true, false},
      {boss_xianjin, 40, true, false},
  };
  // All rows go in before the first RowOf below: the references taken from it point into rows_,
  // and a later push_back could move the rows away from under them. Each tab named below must have
  // a row here, as the result of RowOf is used without a test.
  for (const auto& r : rows) rows_.push_back(TabRow{r.tab, r.group, r.top, r.display, {}});
  TabActions& wild = RowOf(boss_wild)->actions;
  wild.build = [this] { InitBossWildView(); };
  wild.release = [this] { ReleaseBossWildView(); };
  // Called without an index here, while the show action passes the number from view_param if there
  // was one.
  wild.flush = [this] { SetWildBossIndex(); };
  wild.show = [this](std::optional<int> n) { SetWildBossIndex(n); };
  // Groups count from 1. A number outside the list, or a jump before the list exists, is logged
  // and leaves the selection alone.
  wild.jump = [this](int tab2) {
    if (tab2 < 1 || !wildGroupList_ || tab2 > wildGroupList_->GetCount()) {
      DebugLog("[BossView] a jump to wild group ", tab2, " outside the groups");
      return;
    }
    wildGroupList_->SelectIndex(tab2);
    // Only from the tenth group on is the list also scrolled to the selection.
    if (tab2 > 9) wildGroupList_->JumpToIndex(tab2);
  };
  TabActions& personal = RowOf(boss_personal)->actions;
  personal.build = [this] { InitBossPersonalView(); };
  personal.release = [this] { ReleaseBossPersonalView(); };
  personal.flush = [this] { UpdatePersonalBossRefreshTime(); };
  personal.each_second = [this] { UpdatePersonalBossTime(); };
  personal.show = [this](std::optional<int> n) { SetPersonalBossIndex(n); };
  personal.jump = [this](int tab2) {
    if (tab2 < 1 || !personalBossList_ || tab2 > personalBossList_->GetCount()) {
      DebugLog("[BossView] a jump to personal boss ", tab2, " outside the list");
      return;
    }
    personalBossList_->SelectIndex(tab2);
  };
  TabActions& world = RowOf(boss_world)->actions;
  world.build = [this] { InitBossWorldView(); };
  world.release = [this] { ReleaseBossWorldView(); };
  world.flush = [this] { UpdateWorldBossList(); };
  world.each_second = [this] { UpdateWorldBossTime(); };
  world.show = [this](std::optional<int> n) { SetWorldBossIndex(n); };
  world.jump = [this](int tab2) {
    if (tab2 < 1 || !worldBossList_ || tab2 > worldBossList_->GetCount()) {
      DebugLog("[BossView] a jump to world boss ", tab2, " outside the list");
      return;
    }
    worldBossList_->SelectIndex(tab2);
  };
  TabActions& wing = RowOf(boss_wing)->actions;
  wing.build = [this] { InitBossWingView(); };
  wing.release = [this] { ReleaseBossWingView(); };
  wing.flush = [this] { UpdateWingBossRefreshTime(); };
  wing.each_second = [this] { UpdateWingBossTime(); };
  wing.show = [this](std::optional<int> n) { SetWingBossIndex(n); };
  // Same rule as the personal and world jumps: 1 to GetCount() selects, anything else is logged
  // and dropped.
  wing.jump = [this](int tab2) {
    if (tab2 < 1 || !wingBossList_ || tab2 > wingBossList_->GetCount()) {
      DebugLog("[BossView] a jump to wing boss ", tab2, " outside the list");
      return;
    }
    wingBossList_->SelectIndex(tab2);
  };
  // This tab has no show, flush or jump action: opening it with a number or jumping to a place in
  // it has no effect here, and its content moves on with the tick.
  TabActions& history = RowOf(boss_history)->actions;
  history.build = [this] { InitBossHistoryView(); };
  history.release = [this] { ReleaseBossHistoryView(); };
  history.each_second = [this] { UpdateHistoryBossRefreshTime(); };
  TabActions& yueling = RowOf(boss_yueling)->actions;
  yueling.build = [this] { InitBossYueLingView(); };
  yueling.release = [this] { ReleaseBossYueLingView(); };
  yueling.flush = [this] { UpdateYueLingBossView(); };
  yueling.each_second = [this] { UpdateYueLingBossTime(); };
  // The number from view_param is ignored; the tab picks its own place to jump to. boss_shenxiao
  // does the same.
  yueling.show = [this](std::optional<int>) { SetYueLingJumpIndex(); };
  // Only the list's existence is tested here, so tab2 reaches SelectIndex unchecked, unlike the
  // jumps that compare it with GetCount().
  yueling.jump = [this](int tab2) {
    if (yuelingBossList_) yuelingBossList_->SelectIndex(tab2);
  };
  TabActions& shenxiao = RowOf(boss_shenxiao)->actions;
  shenxiao.build = [this] { InitBossShenXiaoView(); };
  shenxiao.release = [this] { ReleaseBossShenXiaoView(); };
  shenxiao.flush = [this] { UpdateShenXiaoBossView(); };
  shenxiao.each_second = [this] { UpdateShenXiaoBossTime(); };
  shenxiao.show = [this](std::optional<int>) { SetShenXiaoJumpIndex(); };
  shenxiao.jump = [this](int tab2) {
    if (shenXiaoBossList_) shenXiaoBossList_->SelectIndex(tab2);
  };
  TabActions& daqian = RowOf(boss_daqian)->actions;
  daqian.build = [this] { InitBossDaQianView(); };
  daqian.release = [this] { ReleaseBossDaQianView(); };
  daqian.flush = [this] { UpdateDaQianBossView(); };
  daqian.each_second = [this] { UpdateDaQianBossRefreshTime(); };
  TabActions& xianjin = RowOf(boss_xianjin)->actions;
  xianjin.build = [this] { InitBossXianJinView(); };
  xianjin.release = [this] { ReleaseBossXianJianView(); };
  xianjin.flush = [this] { UpdateXianJinBossView(); };
  xianjin.each_second = [this] { UpdateXianJinBossRefreshTime(); };
  TabActions& mohua = RowOf(boss_mohua)->actions;
  mohua.build = [this] { InitBossMoHuaView(); };
  mohua.release = [this] { ReleaseBossMoHuaView(); };
  mohua.flush = [this] { UpdateMoHuaBossView(); };
  mohua.each_second = [this] { UpdateMoHuaBossRefreshTime(); };
  mohua.show = [this](std::optional<int> n) { OnMoHuaLevelTabbarSelect(n); };
  // The level is put to kMoHuaNormal before the jump, so a jump lands in that level whichever one
  // was shown before.
  mohua.jump = [this](int tab2) {
    SetMoHuaLevel(BossData::kMoHuaNormal);
    JumpMoHua(tab2);
    isMoHuaFirst = false;
  };
  TabActions& treasure = RowOf(boss_treasure)->actions;
  treasure.build = [this] { InitBossTreasureView(); };
  treasure.release = [this] { ReleaseBossTreasureView(); };
  treasure.flush = [this] { UpdateTreasureBossKillNum(); };
  treasure.each_second = [this] { UpdateTreasureBossRefreshTime(); };
  treasure.show = [this](std::optional<int> n) { SetTreasureBossIndex(n); };
  treasure.jump = [this](int tab2) {
    if (treasureBossList_) treasureBossList_->SelectIndex(tab2);
  };
  TabActions& zhuansheng = RowOf(boss_zhuansheng)->actions;
  zhuansheng.build = [this] { InitBossZhuanShengView(); };
  zhuansheng.release = [this] { ReleaseBossZhuanShengView(); };
  zhuansheng.flush = [this] { UpdateZhuanShengBossKillNum(); };
  zhuansheng.show = [this](std::optional<int> n) { SetZhuanShengBossIndex(n); };
  zhuansheng.jump = [this](int tab2) {
    if (zhuanShengBossList_) zhuanShengBossList_->SelectIndex(tab2);
  };
  TabActions& shenshou = RowOf(boss_shenshou)->actions;
  shenshou.build = [this] { InitBossShenShouView(); };
  shenshou.release = [this] { ReleaseBossShenShouView(); };
  shenshou.flush = [this] { UpdateShenShouBossView(); };
  shenshou.jump = [this](int tab2) {
    if (shenShouBossAreaList_) shenShouBossAreaList_->SelectIndex(tab2);
  };
  TabActions& qunxiong = RowOf(boss_qunxiong)->actions;
  qunxiong.build = [this] { InitBossQunXiongView(); };
  qunxiong.release = [this] { ReleaseBossQunXiongView(); };
  qunxiong.flush = [this] { SetQunXiongBossIndex(); };
  // Receives a type already decoded by ShowIndexCallBack, not the raw number of view_param.
  qunxiong.show = [this](std::optional<int> n) { ClickQunXiongType(n.value_or(1)); };
  // tab2 is the type itself, not hundreds: a jump with 3 means type 3, while view_param needs 300
  // for the same.
  qunxiong.jump = [this](int tab2) { ClickQunXiongType(tab2); };
  TabActions& xianyu = RowOf(boss_xianyu)->actions;
  xianyu.build = [this] { InitBossXianYuView(); };
  xianyu.release = [this] { ReleaseBossXianYuView(); };
  xianyu.flush = [this] { SetXianYuBossIndex(); };
  xianyu.show = [this](std::optional<int> n) { ClickXianYuType(n.value_or(2)); };
  xianyu.jump = [this](int tab2) { ClickXianYuType(tab2); };
  TabActions& shanhai = RowOf(boss_shanhai)->actions;
  shanhai.build = [this] { InitBossShanHaiView(); };
  shanhai.release = [this] { ReleaseBossShanHaiView(); };
  shanhai.flush = [this] { UpdateShanHaiBossKillNum(); };
  shanhai.show = [this](std::optional<int> n) { SetShanHaiBossIndex(n); };
  // Bounded like the wild, personal, world and wing jumps: places count from 1 and one past the
  // end is logged and dropped.
  shanhai.jump = [this](int tab2) {
    if (tab2 < 1 || !shanHaiBossList_ || tab2 > shanHaiBossList_->GetCount()) {
      DebugLog("[BossView] a jump to ShanHai boss ", tab2, " outside the list");
      return;
    }
    shanHaiBossList_->SelectIndex(tab2);
  };
}

// Looks a widget up by layout and name joined with a dot, so "layout_a" and "btn" become
// "layout_a.btn" and equal names in two tabs' layouts stay apart.
Node* BossView::TabWidget(const char* layout, const char* name) const {
  return GetWidget(std::string(layout) + "." + name);
}

// Null for a number that is no tab of this window, which the hooks take as nothing to do. The
// pointer leads into rows_, so it must not be kept across a change of the table.
BossView::TabRow* BossView::RowOf(int tab) {
  for (TabRow& r : rows_)
    if (r.tab == tab) return &r;
  return nullptr;
}

// Says whether the tab's build has been started since the last release; actions that use the tab's
// lists rely on it.
bool BossView::IsTabBuilt(int tab) const { return std::find(built_.begin(), built_.end(), tab) != built_.end(); }

// ---------------------------------------------------------------------------------- hooks

void BossView::LoadCallBack(int index, int loaded_times) {
  // The shared parts are made on the first load only. They stand before the tab is shown and
  // built, so the strip, top list and display are there for the steps that follow.
  if (loaded_times <= 1) {
    CreateTopList();
    CreateTabbarTwo();
    CreateDisplay();
    LoadIndex(index);
    UpdateRightTabbarRemind();
  }
  if (TabRow* row = RowOf(index)) {
    RunStep("build " + std::to_string(index));
    // Recorded before the build action runs, so code called from within the build already finds
    // the tab marked. The test keeps a repeated load from entering it twice.
    if (!IsTabBuilt(index)) built_.push_back(index);
    if (row->actions.build) row->actions.build();
  }
}

// Does nothing when the tab is the one on show, so loading it does not start a second showing.
void BossView::LoadIndex(int tab) {
  if (tab != GetShowIndex()) ShowIndex(tab);
}

// Shows one tab: gate, display, requests and show action, then the top list. The order matters
// because the parameter is cleared only after the show action has received it.
void BossView::ShowIndexCallBack(int index) {
  const CanShowResult can = ViewManager::Instance ? ViewManager::Instance->CanShowUi(ViewName::Boss, index) : CanShowResult{};
  if (!can.allowed) {
    if (SystemHint::Instance && !can.reason.empty()) SystemHint::Instance->FloatingLayoutText(can.reason);
    // The window shows the wild tab in place of the refused one, content and all.
    if (index != TabIndex::boss_wild) {
      // Only a tab other than wild is redirected, so a refused wild tab cannot call itself without
      // end. Returning here leaves the display, the parameter and the top list to the wild tab's
      // own showing.
      ShowIndex(TabIndex::boss_wild);
      return;
    }
  }
  TabRow* row = RowOf(index);
  // The display is shared by all tabs, so it is hidden for a tab that does not use it; otherwise
  // the last tab's monster would stay on screen.
  if (bossDisplay_) bossDisplay_->SetVisible(row && row->shows_display);
  // Anything that is not a number counts as no parameter, so the tab's show action chooses its own
  // default.
  const std::optional<int> n =
      view_param.IsNumber() ? std::optional<int>(static_cast<int>(view_param.AsInt())) : std::nullopt;
  if (row) {
    RunStep("show " + std::to_string(index));
    // Asked at each showing of the world tab, not only when it is built.
    if (index == TabIndex::boss_world) BossCtrl::ReqWorldBossInfo(BossData::WorldBossOp::ReqBossTime);
    if (row->actions.show) {
      // A number of 100 or more names the type n / 100; one that is not a whole hundred names
      // no type (0), which the tab's type choice ignores.
      if (index == TabIndex::boss_qunxiong)
        row->actions.show(n && *n >= 100 ? (*n % 100 == 0 ? *n / 100 : 0) : 1);
      else if (index == TabIndex::boss_xianyu)
        row->actions.show(n && *n >= 100 ? (*n % 100 == 0 ? *n / 100 : 0) : 2);
      else
        row->actions.show(n);
    }
  }
  // The parameter is good for one showing. Left in place, it would send the next tab the player
  // opens to the same number.
  view_param = ViewValue("");
  SetTopListIndex(index);
}

// A timer that is already running is kept, so reopening does not make the tabs tick twice a
// second.
void BossView::OpenCallBack() {
  if (timer_) return;
  timer_ = GlobalTimerQuest::AddRunQuest([this] { OnSecond(); }, 1);
}

void BossView::CloseCallBack() { StopTimer(); }

// Safe to call again from both the close and the release, as the handle is set to 0 after the
// cancel.
void BossView::StopTimer() {
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
}

// Ticks each built tab in the list, not only the one on show, so a hidden tab's times are current
// when the player returns to it.
void BossView::OnSecond() {
  for (int tab : TickOrder()) {
    TabRow* row = RowOf(tab);
    if (row && row->actions.each_second && IsTabBuilt(tab)) row->actions.each_second();
  }
}

// Handles the known keys first and then always runs the flush action of the tab it was called for,
// even when no key matched. That tab is the index argument, so a select_index in the same call
// does not redirect the final flush.
void BossView::OnFlush(const XuiFlushParam& param_t, int index) {
  for (const auto& [key, value] : param_t) {
    if (key == "select_index") {
      if (value["selectIndex"].IsNumber()) ChangeToIndex(static_cast<int>(value["selectIndex"].AsInt()));
    } else if (key == "remind") {
      // Called without an index, this rebuilds the top list for the last tab, so its buttons and
      // dots follow the new state.
      SetTopListIndex();
      UpdateRightTabbarRemind();
    } else if (key == "jump") {
      // Both numbers are needed; a jump with one missing is dropped.
      if (value["tab1"].IsNumber() && value["tab2"].IsNumber())
        JumpToPage(static_cast<int>(value["tab1"].AsInt()), static_cast<int>(value["tab2"].AsInt()));
    }
  }
  TabRow* row = RowOf(index);
  if (row && row->actions.flush && IsTabBuilt(index)) row->actions.flush();
}

// Moves only the place inside the tab and does not bring the tab to the front. A jump to a tab not
// yet built is lost, not kept for later.
void BossView::JumpToPage(int tab1, int tab2) {
  TabRow* row = RowOf(tab1);
  if (row && row->actions.jump && IsTabBuilt(tab1)) row->actions.jump(tab2);
}

// Returns the window to its state before the first load, so that the next opening builds
// everything again.
void BossView::ReleaseCallBack() {
  // The timer goes first, so that no tick can reach a tab whose lists are already gone.
  StopTimer();
  // The manager holds a bare pointer to the strip, so it is taken back before the strip is
  // destroyed. The comparison leaves alone a strip that someone else registered under this name.
  if (ViewManager::Instance && ViewManager::Instance->GetTabFunUi(ViewName::Boss) == tabbarTwo_.get())
    ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Boss);
  tabbarTwo_.reset();
  topList_.reset();
  bossDisplay_.reset();
  using namespace TabIndex;
  // Lists the same tabs as the table in InitTable. A tab missing here would keep its widgets'
  // owners after the layout is released.
  static constexpr int kReleaseOrder[] = {boss_wild,    boss_world,      boss_shanhai, boss_personal, boss_shenshou, boss_treasure,
                                          boss_qunxiong, boss_daqian,    boss_mohua,   boss_history,  boss_zhuansheng, boss_xianyu,
                                          boss_xianjin, boss_wing,       boss_yueling, boss_shenxiao};
  for (int tab : kReleaseOrder) {
    RunStep("release " + std::to_string(tab));
    // Runs for tabs that were never built as well, so each release action must cope with lists
    // that do not exist.
    if (TabRow* row = RowOf(tab); row && row->actions.release) row->actions.release();
  }
  if (alertReward_) {
    alertReward_->DeleteMe();
    alertReward_.reset();
    ++alert_deletes_;
  }
  // Cleared after the releases; from here on flushes, jumps and ticks pass the tabs by until they
  // are built again.
  built_.clear();
  last_top_index_ = 0;
}

// ---------------------------------------------------------------------------------- frame

void BossView::CreateTopList() {
  Node* parent = GetWidget("layout_boss_common");
  auto ph = ph_list.find("ph_top_list");
  // An existing list is kept, and without the layout or placeholder none is made; the code that
  // uses topList_ tests it.
  if (topList_ || !parent || ph == ph_list.end()) return;
  const LayoutRecord row = RowLayout(kTopListCellLayout, ph_list, "ph_top_list_cell");
  const Rect r = ph->second;
  topList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                              [this] { return std::make_unique<BossTopListRender>(this); }, &row);
  topList_->SetItemsInterval(kTopListSpace);
  topList_->SetJumpDirection(ListView::Top);
  topList_->AddTo(parent, 10);
}

// Makes the strip, chooses the wild group and sets the visibility of the two conditional groups.
// That visibility is worked out here only, so it holds until the window is released.
void BossView::CreateTabbarTwo() {
  Node* parent = GetWidget("layout_boss_common");
  if (tabbarTwo_ || !parent) return;
  std::vector<TabbarTwo::TitleImages> titles;
  if (TextNode::Ptr groups = Language::Instance ? Language::Instance->FindAt({"Boss", "TabGroup"}) : nullptr)
    for (size_t i = 1; i <= groups->Count(); ++i) {
      const std::string base = "boss_right_tab_" + std::to_string(i);
      titles.push_back({ResPath::GetTabbar(base + "_normal"), ResPath::GetTabbar(base + "_select")});
    }
  auto strip = std::make_unique<BossGroupStrip>();
  strip->Create(parent, kStripX, kStripY, [this](int toggle) { OnTabbarTwoSelect(toggle); },
                {ResPath::GetTabbarBtn("btn_001")}, titles, true);
  strip->ChangeToIndex(kGroupWild);
  // Registering the bare pointer now is sound because the move below hands over ownership only;
  // the strip stays at the same address.
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Boss, strip.get());
  toggle30_visible_ = CanShow(ViewName::ThreeCountriesView);
  // Without the equipment data the XianYu group is hidden, while the gate behind the Three
  // Countries group allows it when there is no view manager.
  toggle40_visible_ = EquipData::Instance && EquipData::Instance->GetXianYuTabVisible(1);
  strip->SetGroupVisible(kGroupThree, toggle30_visible_);
  strip->SetGroupVisible(kGroupXianYu, toggle40_visible_);
  tabbarTwo_ = std::move(strip);
}

void BossView::CreateDisplay() {
  Node* parent = GetWidget("layout_boss_common");
  if (bossDisplay_ || !parent) return;
  bossDisplay_ = std::make_unique<BossDisplay>(parent);
}

// Turns a pressed group into its entry tab. The gate is asked again when that tab is shown, so a
// refused one still ends at the wild tab.
void BossView::OnTabbarTwoSelect(int toggle) {
  using namespace TabIndex;
  switch (toggle) {
    case kGroupWild: ChangeToIndex(boss_wild); return;
    case kGroupCountry:
      // Takes the first of ShanHai and divine beast that may be shown, and otherwise boss_history
      // without asking the gate here.
      if (CanShow(ViewName::Boss, boss_shanhai)) ChangeToIndex(boss_shanhai);
      else if (CanShow(ViewName::Boss, boss_shenshou)) ChangeToIndex(boss_shenshou);
      else ChangeToIndex(boss_history);
      return;
    case kGroupThree: ChangeToIndex(boss_qunxiong); return;
    case kGroupXianYu: ChangeToIndex(boss_xianyu); return;
    default: Log("没tabbartwo"); return;
  }
}

// Brings the strip and the top list in line with a tab. Called without an index it repeats the
// last tab, which is how a reminder refresh keeps the selection.
void BossView::SetTopListIndex(std::optional<int> index) {
  if (index) last_top_index_ = *index;
  const int tab = last_top_index_;
  const int group = GroupOf(tab);
  if (tabbarTwo_) tabbarTwo_->ChangeToIndex(group);
  if (!topList_) return;
  // Only tabs the gate allows get a button, so a button's place depends on what is open and must
  // be looked up in the list, as SelectBossTabbar does.
  std::vector<ViewValue> kept;
  for (int t : TopListTabs(group))
    if (CanShow(ViewName::Boss, t)) kept.emplace_back(t);
  topList_->SetDataList(std::move(kept));
  SelectBossTabbar(tab);
}

void BossView::SelectBossTabbar(int tab) {
  if (!topList_ || topList_->GetCount() == 0) return;
  const auto& list = topList_->GetDataList();
  // Place 1 is kept when the tab has no button, as for boss_zhuansheng. Otherwise the place is the
  // position plus one: with boss_personal refused, the list begins boss_wild, boss_world, and
  // boss_world is found at i = 1, place 2.
  int place = 1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].AsInt() == tab) place = static_cast<int>(i) + 1;
  topList_->ChangeToIndex(place);
}

// Lights a group's dot when the counts of its remind tabs add up to more than 0; without a model
// all the dots go out. The sum covers tabs without a top-list button too.
void BossView::UpdateRightTabbarRemind() {
  if (!tabbarTwo_) return;
  const BossData* m = BossModel();
  for (int group : {kGroupWild, kGroupCountry, kGroupThree, kGroupXianYu}) {
    int sum = 0;
    if (m)
      for (int tab : RemindTabs(group)) sum += m->GetRemindNumByTabIndex(tab);
    tabbarTwo_->SetRemindByIndex(group, sum > 0);
  }
}

// Made on first use and kept for the tabs to share. The window owns it, so the pointer must not be
// used after ReleaseCallBack has deleted it.
Alert* BossView::GetAlertReward() {
  if (!alertReward_) alertReward_ = std::make_unique<Alert>();
  return alertReward_.get();
}

// ---------------------------------------------------------------------------------- guides

std::pair<Node*, bool> BossView::OnGetUiNode(const std::string& node_name) { return GetUiNodeAt(node_name, 1); }

// A parameter that is not a number means the first row, the same as OnGetUiNode.
std::pair<Node*, bool> BossView::OnGetUiListNode(const std::string& node_name, const ViewValue& param) {
  return GetUiNodeAt(node_name, param.IsNumber() ? static_cast<int>(param.AsInt()) : 1);
}

// Finds the node a guide points at. The base class is asked first; the names below it stand for
// parts of list rows, which exist only while their list does. A null node with false means it
// cannot be pointed at now.
std::pair<Node*, bool> BossView::GetUiNodeAt(const std::string& node_name, int op_index) {
  auto base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  // Copes with a row that is not there and looks the name up with find, so asking for an unknown
  // part gives null.
  auto child = [](BaseRender* r, const char* name) -> Node* {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  };
  if (node_name == NodeName::PersonalBossTab && topList_) {
    // Scrolls back to the start first, then takes place 2, where boss_personal stands in the full
    // wild list. A change to that order in TopListTabs must be followed here.
    topList_->JumpToTop();
    if (Node* n = child(topList_->GetItemAt(2), "img_bg")) return {n, true};
  } else if (node_name == NodeName::WildBossTab2 && wildGroupList_) {
    // op_index picks the row, counted from 1, so a guide can name any wild group; the map list
    // below uses it the same way.
    if (Node* n = child(wildGroupList_->GetItemAt(op_index), "img9_bg")) return {n, true};
  } else if (node_name == NodeName::WildBossTabMap2 && wildAreaList_) {
    if (Node* n = child(wildAreaList_->GetItemAt(op_index), "btn_move")) return {n, true};
  }
  return {nullptr, false};
}
