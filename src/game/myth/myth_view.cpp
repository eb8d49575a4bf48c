// The myth window's frame: settings and layout rows, the tab strip and its gate registration,
// the tab red dots, the flush dispatch, the one-second tick and the release.
#include "game/myth/myth_view.h"

#include "config/text/text_tables.h"
#include "game/boss/boss_view.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/myth/myth_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kMythStripX = 884;
constexpr float kMythStripY = 520;

// The tab whose red dot follows a reminder; 0 for another reminder. The forge sum has no tab
// of its own: its two parts do.
int MythTabOfRemind(const std::string& name) {
  if (name == RemindName::MythJueXing) return TabIndex::myth_juexing;
  if (name == RemindName::MythMoHua) return TabIndex::myth_fuhun;
  if (name == RemindName::MythXianJian) return TabIndex::myth_xianjian;
  return 0;
}

std::string MythTabName(int tab) {
  if (!Language::Instance) return "";
  const std::vector<std::string> names = Language::Instance->List("Myth", "TabGroup");
  return tab >= 1 && static_cast<size_t>(tab) <= names.size() ? names[static_cast<size_t>(tab) - 1] : "";
}

}  // namespace

LayoutRecord MythView::RowLayout(int record, const XuiPhList& phs, const char* size_ph) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  if (const LayoutRecord* r = table ? table->Get(record) : nullptr) row = *r;
  row.kind = "layout";
  row.x = row.y = 0;
  if (auto it = phs.find(size_ph); it != phs.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  return row;
}

int& MythView::CurSoulPage() {
  static int page = 1;
  return page;
}

MythView::MythView() : XuiBaseView(ViewName::MythView) {
  def_index = TabIndex::myth_fuhun;
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/myth.png", "res/xui/newStrength.png", "res/xui/yue_ling.png"};
  titlePath = ResPath::GetTitle("myth");
  const std::vector<int> every(kStripTabs.begin(), kStripTabs.end());
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {kLayout, kAttachSoulRow, {TabIndex::myth_fuhun}},
                {kLayout, kBattleRow, {TabIndex::myth_battle}},
                {kLayout, kBossRow, {TabIndex::myth_boss}},
                {kLayout, kEquipRow, {TabIndex::myth_equip}}};
  // The counts arrive for the window's whole life; the dots are drawn from the reminders.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

MythView::~MythView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

MythTowerRender* MythView::GetTower(int i) const {
  return i >= 1 && static_cast<size_t>(i) <= tower_list.size() ? tower_list[static_cast<size_t>(i) - 1].get() : nullptr;
}

// ---------------------------------------------------------------------------------- hooks

void MythView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    InitTabbar();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::MythView, tabbar_.get());
    if (!tick_.pending()) tick_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
  }
  switch (index) {
    case TabIndex::myth_fuhun: InitAttachSoul(); break;
    case TabIndex::myth_battle: InitMythBattleView(); break;
    case TabIndex::myth_boss: InitMythBossView(); break;
    case TabIndex::myth_equip: InitMythEquipView(); break;
    default: break;
  }
}

void MythView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushTabRemind();
  if (index == TabIndex::myth_fuhun) ShowAttachSoulView();
  Flush(index, "all", ViewValue());
}

void MythView::OpenCallBack() { PlayOpenCloseSound(); }

void MythView::CloseCallBack() { PlayOpenCloseSound(); }

// Each tab's redraw is whole, so one call per delivery; "remind" alone redraws the dots.
void MythView::OnFlush(const XuiFlushParam& param_t, int index) {
  const bool remind_only = param_t.size() == 1 && param_t.count("remind");
  // The strip's dots are read from the counts at each redraw: a bag change redraws the tab
  // before any reminder is recounted.
  FlushTabRemind();
  if (param_t.count("remind") && index == TabIndex::myth_fuhun) UpdateAttachSoulRemind();
  if (remind_only) return;
  switch (index) {
    case TabIndex::myth_fuhun: FlushSoulView(); return;
    case TabIndex::myth_battle: FlushMythBattleView(); return;
    case TabIndex::myth_boss: OnFlushMythBoss(); return;
    case TabIndex::myth_equip: FlushMythEquipView(); return;
    default: return;  // the tabs without a screen take their flushes and draw nothing
  }
}

void MythView::ReleaseCallBack() {
  tick_ = ScopedQuest();
  tabbar = nullptr;
  tabbar_.reset();
  ReleaseAttachSoulCallBack();
  ReleaseMythBattleView();
  ReleaseMythBossView();
  ReleaseMythEquipView();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::MythView);
}

// ---------------------------------------------------------------------------------- frame

void MythView::InitTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds, names;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<int> tabs;
  for (int tab : kStripTabs) {
    const std::string n = "myth_tab_" + std::to_string(tab);
    images.emplace_back(ResPath::GetMyth(n + "_normal"), ResPath::GetMyth(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    names.push_back(MythTabName(tab));
    tabs.push_back(tab);
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->SetStandInToggleSize(kSideTabToggleSize);
  tabbar_->CreateWithPathList(root, kMythStripX, kMythStripY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              true, images, names);
  tabbar_->SetTabIndexes(tabs);
  tabbar_->ChangeToIndex(def_index);
  tabbar = tabbar_.get();
}

void MythView::SelectTabCallback(int index) {
  if (IsOpen()) ChangeToIndex(index);
}

void MythView::OnRemindChange(const std::string& remind_name, int /*num*/) {
  if (MythTabOfRemind(remind_name) == 0 || !tabbar_) return;
  FlushTabRemind();
}

void MythView::FlushTabRemind() {
  if (!tabbar_ || !MythCtrl::Instance) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  for (const char* name : {RemindName::MythJueXing, RemindName::MythMoHua, RemindName::MythXianJian}) {
    const int tab = MythTabOfRemind(name);
    tabbar_->SetRemindByIndex(tab, MythCtrl::Instance->GetRemindNum(name) > 0, dot);
  }
}

void MythView::NotCanClickDay() {
  ++blocked_clicks_;
  if (SystemHint::Instance && Language::Instance) SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("Myth", "SeasonLocked"));
}

void MythView::Tick() {
  // The boss tab's refresh line runs while its list exists; nothing else ticks.
  if (IsLoadedIndex(TabIndex::myth_boss)) UpdateWingBossTime();
}
