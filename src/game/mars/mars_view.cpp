// The companion window's frame: settings and layout rows, the base's hooks, the tab bar and its
// gate registration, the tab red dots, the flush dispatch, the success effect and the release.
#include "game/mars/mars_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/guide/guide_ctrl.h"
#include "game/wear/wear_data.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kFromPreview = "from_preview";

// The tab whose red dot follows a reminder; 0 for any other reminder.
int TabOfRemind(const std::string& name) {
  // A reminder missing from this list is ignored by MarsRemindChange, so a tab gets a dot only if
  // its reminder is mapped here. The joint-skill tab has no entry.
  if (name == RemindName::Mars) return TabIndex::mars_main;
  if (name == RemindName::MarsLianTi) return TabIndex::mars_lllusion;
  if (name == RemindName::ShengShou) return TabIndex::sheng_shou;
  if (name == RemindName::ShenLi) return TabIndex::shen_li;
  if (name == RemindName::HunLu) return TabIndex::hun_lu;
  if (name == RemindName::MarZhanling) return TabIndex::zhan_ling;
  if (name == RemindName::MarZhanlingUpgrade) return TabIndex::life_stone_strong;
  return 0;
}

}  // namespace

MarsView::MarsView() : XuiBaseView(ViewName::Mars) {
  def_index = TabIndex::mars_main;
  texture_path_list = {"res/xui/f_mars.png",      "res/xui/f_role.png",      "res/xui/f_ring.png",
                       "res/xui/f_compose.png",   "res/xui/f_equipment.png", "res/xui/title.png",
                       "res/xui/chop_kill.png",   "res/xui/heji.png"};
  SetModal(true);
  is_any_click_close = true;
  // The first two layout rows are the shared frame and list every tab in kTabOrder; each later row
  // belongs to a single tab. A new tab needs an entry in kTabOrder, a layout row, a title below
  // and a case in both InitTab and FlushTab.
  const std::vector<int> every(kTabOrder.begin(), kTabOrder.end());
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {"mars_ui_cfg", 1, {TabIndex::mars_main}},
                {"mars_ui_cfg", 2, {TabIndex::mars_lllusion}},
                {"mars_ui_cfg", 5, {TabIndex::sheng_shou}},
                {"mars_ui_cfg", 6, {TabIndex::hun_lu}},
                {"mars_ui_cfg", 7, {TabIndex::shen_li}},
                {"mars_ui_cfg", 9, {TabIndex::zhan_ling}},
                {"mars_ui_cfg", 10, {TabIndex::life_stone_strong}},
                {"role_new_ui_cfg", 9, {TabIndex::mars_heji}}};
  titlePathIndex = {{TabIndex::mars_main, ResPath::GetFMars("001")},
                    {TabIndex::mars_lllusion, ResPath::GetFMars("001")},
                    {TabIndex::sheng_shou, ResPath::GetFTitle("sheng_shou_title")},
                    {TabIndex::hun_lu, ResPath::GetFTitle("hun_lu_title")},
                    {TabIndex::shen_li, ResPath::GetFTitle("shen_li_title")},
                    {TabIndex::zhan_ling, ResPath::GetFTitle("zhan_ling_title")},
                    {TabIndex::life_stone_strong, ResPath::GetFTitle("life_stone_strong_title")},
                    {TabIndex::mars_heji, ResPath::GetFTitle("title_heji")}};
  // The counts arrive for the window's whole life, built or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { MarsRemindChange(name, num); }));
}

MarsView::~MarsView() {
  // The bound callback captures this, so the binding is given up before DeleteMe starts taking the
  // window apart.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// ---------------------------------------------------------------------------------- hooks

void MarsView::OpenCallBack() {
  PlayOpenCloseSound();
  MarsCtrl::SendMarsOperate(0);
}

void MarsView::LoadCallBack(int index, int loaded_times) {
  // Loading happens per tab index, but the bar, its registration and the list request belong to
  // the first load only. The bar is built first because the registration needs its pointer.
  // InitTab then runs for each index loaded.
  if (loaded_times <= 1) {
    InitMarsTabbar();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::Mars, tabbar_.get());
    MarsCtrl::GetMarsList();
  }
  InitTab(index);
}

void MarsView::ShowIndexCallBack(int index) {
  // The bar is brought in line with the shown tab first, then the stored dots are drawn, and a
  // flush is requested to redraw the tab's content.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushTabRemind();
  Flush(index, "all");
}

void MarsView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A reminder flush refreshes the dots and still goes on to redraw the tab given by index, since
  // a changed count can matter to its content too.
  if (param_t.count("remind")) FlushTabRemind();
  FlushTab(param_t, index);
}

void MarsView::CloseCallBack() {
  PlayOpenCloseSound();
  // Only a window opened with the preview marker resumes the guide's operations on closing. The
  // marker is replaced as it is used.
  if (view_param.IsString() && view_param.AsString() == kFromPreview) {
    view_param = ViewValue("");
    if (GuideCtrl::Instance) GuideCtrl::Instance->ResumeAllGuajiOperate();
  }
}

void MarsView::ReleaseCallBack() {
  // The base drops the bar's nodes with the root; the bar object and the gate's hold go here.
  tabbar = nullptr;
  // The plain tabbar pointer refers to the object owned by tabbar_, so it is cleared before the
  // owner lets go. An empty tabbar_ is also what allows InitMarsTabbar to build a new bar at the
  // next load. remind_temp is left alone, so the new bar gets its dots from the counts already
  // received.
  tabbar_.reset();
  play_eff.reset();
  ReleaseMarsViewMain();
  ReleaseMarsViewLllusion();
  ReleaseMarsShengShouView();
  ReleaseMarsHunLuView();
  ReleaseMarsShenLiView();
  ReleaseMarsZhanLingView();
  ReleaseMarsViewLifeStoneStrong();
  ReleaseHeJiView();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Mars);
}

// ---------------------------------------------------------------------------------- tabs

void MarsView::InitTab(int index) {
  // An index without a case builds nothing, and FlushTab likewise draws nothing for it.
  switch (index) {
    case TabIndex::mars_main: InitMarsViewMain(); return;
    case TabIndex::mars_lllusion: InitMarsViewLllusion(); return;
    case TabIndex::sheng_shou: InitMarsShengShouView(); return;
    case TabIndex::hun_lu: InitMarsHunLuView(); return;
    case TabIndex::shen_li: InitMarsShenLiView(); return;
    case TabIndex::zhan_ling: InitMarsZhanLingView(); return;
    case TabIndex::life_stone_strong: InitMarsViewLifeStoneStrong(); return;
    case TabIndex::mars_heji: InitHeJiView(); return;
    default: return;
  }
}

// One call per delivery: every tab's redraw is whole, so the keys it carries change nothing.
void MarsView::FlushTab(const XuiFlushParam& param_t, int index) {
  switch (index) {
    case TabIndex::mars_main: FlushMarsMainView(); return;
    case TabIndex::mars_lllusion: FlushMarsViewLllusion(); return;
    case TabIndex::sheng_shou: FlushMarsShengShouView(); return;
    case TabIndex::hun_lu: FlushMarsHunLuView(); return;
    case TabIndex::shen_li: FlushMarsShenLiView(); return;
    case TabIndex::zhan_ling: FlushMarsZhanLingView(); return;
    case TabIndex::life_stone_strong: FlushMarsViewLifeStoneStrong(); return;
    case TabIndex::mars_heji: OnFlushHeJiView(param_t); return;
    default: return;
  }
}

// ---------------------------------------------------------------------------------- frame

void MarsView::InitMarsTabbar() {
  Node* root = GetRootNode();
  // An existing bar is kept, and without a root node there is nothing to attach one to.
  if (tabbar_ || !root) return;
  const size_t count = Language::Instance ? Language::Instance->Count("Mars", "TabGroup") : 0;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<int> keys;
  // The three lists grow together, so their entries match by position. The text table's TabGroup
  // decides how many tabs there are; for k = 3 the pictures are mars_tab_3_normal and
  // mars_tab_3_select and the order key is 30. Without a Language the count is 0 and the bar has
  // no buttons.
  for (size_t k = 1; k <= count; ++k) {
    const std::string n = "mars_tab_" + std::to_string(k);
    images.emplace_back(ResPath::GetFTabbar(n + "_normal"), ResPath::GetFTabbar(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    keys.push_back(static_cast<int>(k) * 10);
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Mars", "TabGroup") : std::vector<std::string>{};
  // The bar's callback captures this window, which owns the bar, so the bar must not outlive it.
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              true, images, names);
  tabbar_->SetBarsPosOrder(keys);
  tabbar_->ChangeToIndex(1);
  tabbar = tabbar_.get();
  ++bar_builds_;
}

void MarsView::SelectTabCallback(int index) {
  // Selections reported while the window is not open are ignored, so the bar cannot switch tabs on
  // its own behalf then.
  if (IsOpen()) ChangeToIndex(index);
}

void MarsView::MarsRemindChange(const std::string& remind_name, int num) {
  const int tab = TabOfRemind(remind_name);
  if (tab == 0) return;
  // The latest count replaces the earlier one, and it is stored even when no bar exists yet. A
  // count of 0 has to be stored too: after 3 and then 0, FlushTabRemind passes false for that tab
  // and its dot goes out.
  remind_temp[tab] = num;
  Flush(0, "remind");
}

void MarsView::FlushTabRemind() {
  // Without a bar the counts simply wait in remind_temp until ShowIndexCallBack or a reminder
  // flush draws them.
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

void MarsView::SetShowPlayEff(int eff_id, float x, float y) {
  // An effect requested before the window is built, or after its root is gone, is dropped rather
  // than kept for later.
  if (!GetRootNode()) return;
  PlayUiEffect(eff_id, x, y);
}

Node* MarsView::GetWearWidget(int wear_kind, int slot) const {
  // Only joint-skill equipment has a target widget in this window, so callers must accept null for
  // other wear kinds.
  return wear_kind == WearType::HeJiEquip ? GetHeJiWearWidget(slot) : nullptr;
}
