// The military window's frame: settings and layout rows, the tab strip with its gate
// registration and red dot, the requests of every opening, the flush routing, the one-shot
// effect and the release.
#include "game/military/military_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/military/military_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"

namespace {

// The tabs in strip order, with their title pictures.
struct MilitaryTab {
  // The tab's index value as the base window and the strip's calls use it, not its position in the
  // strip.
  int tab;
  const char* images;  // "%s" takes "normal" or "select"
};
// Row k supplies both the pictures and the index of the strip's k-th tab, so the order here is the
// order on screen and a moved row takes its tab with it.
const MilitaryTab kMilitaryTabs[] = {{TabIndex::military_jin_jie, "military_tab_1_"},
                                     {TabIndex::military_zeng_fu, "military_tab_2_"},
                                     {TabIndex::military_decompose, "equipment_lunhui_tab_3_"},
                                     {TabIndex::military_jun_ling, "military_tab_4_"}};
constexpr int kPlayEffZ = 1000;

}  // namespace

// The window object outlives each release of its nodes, so what is set here holds for every later
// build: the default tab, the textures and the layout rows. A layout row lists the tabs it belongs
// to; the common rows name all four, while each page row of the window's own table names one.
MilitaryView::MilitaryView() : XuiBaseView(ViewName::Military) {
  is_modal = true;
  is_any_click_close = true;
  def_index = TabIndex::military_jin_jie;
  texture_path_list = {"res/xui/f_equipment.png", "res/xui/f_military.png", "res/xui/title.png",
                       "res/xui/common_new_activity.png"};
  titlePath = ResPath::GetFTitle("military_title");
  std::vector<int> every;
  for (const MilitaryTab& t : kMilitaryTabs) every.push_back(t.tab);
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {"cross_king_battle_ui_cfg", 1, every},
                {military_view::kLayout2, 3, {TabIndex::military_jin_jie}},
                {military_view::kLayout2, 4, {TabIndex::military_zeng_fu}},
                {military_view::kLayout2, 5, {TabIndex::military_decompose}},
                {military_view::kLayout2, 6, {TabIndex::military_jun_ling}}};
  // The counts arrive for the window's whole life, built or not; the dot is drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

MilitaryView::~MilitaryView() {
  // The reminder handler captures this window, so its subscription ends before DeleteMe takes the
  // window apart.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

void MilitaryView::Flush(int index, const std::string& key, const ViewValue& value) {
  // Counted under the index as given: a reminder flush is sent with index 0 and so adds to entry
  // 0, not to the command-token tab's count.
  ++flushes_[index];
  XuiBaseView::Flush(index, key, value);
}

// ---------------------------------------------------------------------------------- hooks

void MilitaryView::OpenCallBack() {
  MilitaryCtrl::SendCSMilitaryAllReq(2);
  MilitaryCtrl::SendCSJunLingReq(2);
}

void MilitaryView::LoadCallBack(int index, int /*loaded_times*/) {
  // The arena's frame row, built on every tab's page, is the arena window's own dress (its
  // caption, background and close button): this window wears the common frame and its title.
  if (Node* page = GetPageNode(index))
    if (Node* arena_frame = page->getChildByName("layout_cross_king_battle")) arena_frame->setVisible(false);
  if (Node* arena_frame = GetWidget("layout_cross_king_battle")) arena_frame->setVisible(false);
  // This hook runs for each tab's page, but the strip is shared and made once. CreateTabbar leaves
  // it null when there is no root, hence the second test before registering, and a later page load
  // tries again.
  if (!tabbar_) {
    CreateTabbar();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::Military, tabbar_.get());
  }
  // Each tab builds its widgets only when its own page loads, so a tab that was not opened has
  // none of them yet.
  switch (index) {
    case TabIndex::military_jin_jie: JinJieInit(); break;
    case TabIndex::military_zeng_fu: ZengFuInit(); break;
    case TabIndex::military_decompose: InitDecompose(); break;
    case TabIndex::military_jun_ling: JunLingInit(); break;
    default: break;
  }
}

void MilitaryView::ShowIndexCallBack(int index) {
  // Keeps the strip in step when the page was chosen by code instead of by a tap; the "all" flush
  // then fills the page through OnFlush.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
}

void MilitaryView::OnFlush(const XuiFlushParam& param_t, int index) {
  // The keys "all" and "remind" can arrive in the same flush, so they are tested one after the
  // other and not as alternatives.
  if (param_t.count("all")) {
    switch (index) {
      case TabIndex::military_jin_jie:
        JinJieOnFlush(param_t);
        // Counts received before the strip existed are only stored, so the default tab's refresh
        // draws their dots.
        FlushTabRemind();
        break;
      case TabIndex::military_zeng_fu: ZengFuOnFlush(param_t); break;
      case TabIndex::military_decompose: FlushDecompose(); break;
      case TabIndex::military_jun_ling: JunLingOnFlush(param_t); break;
      default: break;
    }
  }
  if (param_t.count("remind")) FlushTabRemind();
}

void MilitaryView::ReleaseCallBack() {
  // The base drops the strip's nodes with the root; the strip object and the gate's hold go here.
  tabbar_.reset();
  // Each tab drops its own widgets. The same object may be loaded again, and the emptied members
  // are what let the next LoadCallBack build afresh.
  JinJieDelete();
  ZengFuDelete();
  ReleaseDecompose();
  JunLingDelete();
  play_eff_.reset();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Military);
}

// ---------------------------------------------------------------------------------- frame

void MilitaryView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  // The language table limits the number of tabs: with three group names only the first three rows
  // are used, and with no language table the strip is created without tabs.
  const size_t count = Language::Instance ? Language::Instance->Count("Military", "TabGroup") : 0;
  std::vector<TabbarTwo::TitleImages> titles;
  std::vector<int> tabs;
  for (size_t k = 0; k < count && k < std::size(kMilitaryTabs); ++k) {
    const std::string n = kMilitaryTabs[k].images;
    titles.push_back({ResPath::GetFTabbar(n + "normal"), ResPath::GetFTabbar(n + "select")});
    tabs.push_back(kMilitaryTabs[k].tab);
  }
  tabbar_ = std::make_unique<TabbarTwo>();
  tabbar_->Create(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); },
                  {ResPath::GetTabbarBtn("btn_001")}, titles);
  // Gives the strip the tab index values, so later calls such as SetRemindByIndex can name a tab
  // instead of a position.
  tabbar_->SetTabIndexes(tabs);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->setStyleVisible(true);
  // A show index of 0 or less counts as no page shown yet and selects the default tab.
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : def_index);
}

void MilitaryView::SelectTabCallback(int index) {
  if (IsOpen()) ChangeToIndex(index);
}

void MilitaryView::OnRemindChange(const std::string& remind_name, int num) {
  // The event carries the counts of other features too; only the command-token count is kept, and
  // a new count replaces the last one.
  if (remind_name != RemindName::MilitaryJunLing) return;
  remind_temp_[TabIndex::military_jun_ling] = num;
  Flush(0, "remind");
}

void MilitaryView::FlushTabRemind() {
  if (!tabbar_) return;
  // A count of 0 stays in the map, so going from 2 to 0 switches the dot off again.
  for (const auto& [tab, count] : remind_temp_) tabbar_->SetRemindByIndex(tab, count > 0);
}

AnimateSprite* MilitaryView::GetPlayEffSprite() const { return play_eff_.as<AnimateSprite>(); }

void MilitaryView::SetShowPlayEff(int effect_id, float x, float y) {
  Node* root = GetRootNode();
  if (!root) return;
  // One sprite serves every effect: a new call moves it and replaces its animation. It is made
  // again after a release has cleared the reference.
  if (!GetPlayEffSprite()) {
    auto sprite = AnimateSprite::create();
    sprite->setName("effect_military_play");
    play_eff_ = root->addChild(std::move(sprite), kPlayEffZ);
  }
  AnimateSprite* sprite = GetPlayEffSprite();
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  sprite->setPosition(x, y);
  sprite->setVisible(true);
  sprite->SetAnimation(res.path, res.name, 1);
}
