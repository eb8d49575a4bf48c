// The expedition window's frame: settings and layout rows, the vertical main bar with its gate
// registration and red dots, the openings, the flush dispatch, the reward-icon effect, release.
#include "game/cross_expedition/cross_expedition_view.h"

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_activity_pop_up_view.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

// The stand-in size of a main-bar toggle (its art is missing): five fit down the frame's left.
constexpr Size kMainToggleSize{104, 58};

// Null when there is no controller or it holds no data, so callers test the result before using
// it.
CrossExpeditionData* Model() { return CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr; }

}  // namespace

CrossExpeditionView::CrossExpeditionView() : XuiBaseView(ViewName::CrossExpeditionView) {
  is_modal = true;
  def_index = TabIndex::crossexpedition_pelloq;
  texture_path_list = {cross_expedition_view::kAtlas, "res/xui/newStrength.png"};
  const char* cfg = cross_expedition_view::kLayout;
  // The tab numbers here are the ones LoadCallBack switches on, so a new page row also needs a
  // case there to have its widgets set up.
  config_tab = {{cfg, 1, {0}},
                {cfg, 2, {TabIndex::crossexpedition_pelloq}},
                {cfg, 3, {TabIndex::crossexpedition_activity}},
                {cfg, 5, {TabIndex::crossexpedition_stormcity}},
                {cfg, 7, {TabIndex::crossexpedition_village}}};
}

// Called at this level because a virtual call made from here still reaches this class's
// ReleaseCallBack; from the base destructor it would not.
CrossExpeditionView::~CrossExpeditionView() { DeleteMe(); }

void CrossExpeditionView::OpenCallBack() { CrossExpeditionCtrl::ReqDemonBossMatchInfo(); }

void CrossExpeditionView::LoadCallBack(int index, int loaded_times) {
  // One-time setup, which has to come before the switch below: InitPelloq and InitCrossActivity
  // write their server labels from match_list_, and would find it empty if the order were turned
  // round.
  if (loaded_times <= 1 && !tabbar_) {
    const CrossExpeditionData* data = Model();
    match_list_ = data ? data->GetMatchInfoData() : std::vector<int32_t>{};
    CreateTabbar();
    if (GlobalEventSystem::Instance)
      remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
          OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
  }
  switch (index) {
    case TabIndex::crossexpedition_pelloq: InitPelloq(); break;
    case TabIndex::crossexpedition_activity: InitCrossActivity(); break;
    case TabIndex::crossexpedition_stormcity: InitCrossStormcity(); break;
    case TabIndex::crossexpedition_village: InitCrossVillage(); break;
    default: break;
  }
}

void CrossExpeditionView::ShowIndexCallBack(int index) {
  // Keeps the bar in step when the page was changed by something other than a click on it.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  CrossExpeditionData* data = Model();
  if (index == TabIndex::crossexpedition_village) {
    // Cleared before DoRemind, so that a count depending on this flag already sees the visit.
    if (data) data->isFirstLogin = false;
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossVillage);
  } else if (index == TabIndex::crossexpedition_activity) {
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossActivityBoss);
  }
}

void CrossExpeditionView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (index == TabIndex::crossexpedition_stormcity) FlushStormcity();
  // Either key only once the activity page's sub-tab bar exists; their values are not read.
  if (activity_tabbar_) {
    // With both keys in one flush the boss tab wins, because it is selected last.
    if (param_t.count("param")) SelectActivity(CrossActivityType::CrossTotem);
    if (param_t.count("boss")) SelectActivity(CrossActivityType::CrossBoss);
  }
}

// The order matters. The remind binding goes first, so no event reaches a half-released window,
// and the view manager, which was handed a raw pointer to the main bar, is told to drop it before
// the bar is destroyed. The fields then return to their starting values, so a later load builds
// the pages afresh.
void CrossExpeditionView::ReleaseCallBack() {
  remind_event_ = ScopedEvent();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::CrossExpeditionView);
  tabbar = nullptr;
  tabbar_.reset();
  pelloq_return_.Reset();
  pelloq_tabbar_.reset();
  activity_tabbar_.reset();
  activity_awards_.reset();
  village_rewards_.reset();
  stormcity_built_ = false;
  reward_effect_ = NodeRef();
  fight_effect_ = NodeRef();
  titles_.clear();
  match_list_.clear();
  cur_activity_ = 1;
}

// ---------------------------------------------------------------------------- main bar

void CrossExpeditionView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  // Fallback position for a layout without the placeholder. Otherwise the bar starts at the
  // placeholder's left edge and at its origin plus its height: an origin y of 100 and a height of
  // 460 would give 560.
  float x = 20, y = 560;
  if (auto ph = ph_list.find("ph_tabbar"); ph != ph_list.end()) {
    x = ph->second.origin.x;
    y = ph->second.origin.y + ph->second.size.height;
  }
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<std::string> names;
  // One entry for each tab number up to the village, the map's included. Leaving out a number
  // without a page would put the toggles out of step with TabIndex.
  for (int k = 1; k <= TabIndex::crossexpedition_village; ++k) {
    const std::string n = "tab_" + std::to_string(k);
    images.emplace_back(ResPath::GetCrossExpedition(n), ResPath::GetCrossExpedition(n));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    names.push_back(Language::Instance ? Language::Instance->TextAt({"CrossExpedition", "TabGroup", static_cast<int64_t>(k)}) : "");
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetStandInToggleSize(kMainToggleSize);
  tabbar_->CreateWithPathList(root, x, y, [this](int index) {
    // A selection reported while the window is not open is dropped and switches no page.
    if (IsOpen()) ChangeToIndex(index);
  }, backgrounds, true, images, names);
  tabbar_->SetSpaceInterval(kTabSpace);
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::CrossExpeditionView, tabbar_.get());
  // The continent map has a tab number and no page.
  tabbar_->SetToggleVisible(TabIndex::crossexpedition_map, false);
  tabbar_->ChangeToIndex(GetShowIndex());
  tabbar = tabbar_.get();
  // Reminds that changed before the bar existed could set no dot, so the current counts are
  // applied once here.
  ApplyAllReminds();
}

void CrossExpeditionView::ApplyAllReminds() {
  for (const char* name : {RemindName::CrossStormCity, RemindName::CrossVillage, RemindName::CrossActivityBoss}) RemindChange(name);
}

// An event passes its own count; a call without one reads it from the RemindManager, or takes 0 if
// there is none. A passed 0 is therefore a real count and clears the dot, while a missing count
// causes a lookup. Names outside the three known ones leave tab at 0 and are ignored.
void CrossExpeditionView::RemindChange(const std::string& remind_name, std::optional<int> count) {
  int tab = 0;
  if (remind_name == RemindName::CrossStormCity) tab = TabIndex::crossexpedition_stormcity;
  else if (remind_name == RemindName::CrossVillage) tab = TabIndex::crossexpedition_village;
  else if (remind_name == RemindName::CrossActivityBoss) tab = TabIndex::crossexpedition_activity;
  if (tab == 0) return;
  const int n = count ? *count : RemindManager::Instance ? RemindManager::Instance->GetRemind(remind_name) : 0;
  if (tabbar_) tabbar_->SetRemindByIndex(tab, n > 0);
  // The boss count marks two places, the main bar's activity toggle and the boss toggle inside
  // that page. The inner bar may not be built yet, which is why InitCrossActivity calls this
  // method again at its end.
  if (tab == TabIndex::crossexpedition_activity && activity_tabbar_)
    activity_tabbar_->SetRemindByIndex(CrossActivityType::CrossBoss, n > 0);
  FlushRewardEffect();
}

void CrossExpeditionView::FlushRewardEffect() {
  if (!stormcity_built_) return;
  Node* icon = GetWidget("btn_sc_reward");
  const CrossExpeditionData* data = Model();
  // A missing icon or model is treated like having nothing to collect, so the other branch takes
  // an existing effect away.
  if (icon && data && data->IsCanGetPointAward()) {
    // Created just once while awards remain, so repeated flushes do not stack effects. It sits 10
    // in from the icon's far corner: on an 80 by 80 icon that is (70, 70).
    if (!reward_effect_) {
      const Size s = icon->getContentSize();
      reward_effect_ = NodeRef(CommonFunc::CreateRemindEffect(icon, 10, s.width - 10, s.height - 10));
    }
  } else if (Node* e = reward_effect_.get()) {
    CommonFunc::RemonveRemindEffect(e);
    reward_effect_ = NodeRef();
  }
}
