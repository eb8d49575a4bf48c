// CommonOTActivityView: opening, the tab bar, tab shows and the tab choice.
#include "game/common_ot_activity/common_ot_activity_view.h"

#include <utility>
#include <vector>

#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/explore/explore_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/tabbar.h"

namespace {

// Carries a host view's window from opening to a shown page. Open stores the requested tab, the
// load callback builds the tab bar and starts the tick, and each tab show hides the old page,
// finds or makes the new one, flushes it and then settles any pending tab choice. The callbacks
// share cur_page_, which points into pages_, and choice_pending_, which lets the choice act once
// per opening. Data, configuration and widgets may each be absent, so the steps test for them
// first.
CommonOTActivityData* Model() { return CommonOTActivityData::Instance; }

XuiLayoutRow RowOf(const OtLayoutRowCfg& cfg) { return XuiLayoutRow(cfg.name, cfg.index, cfg.tabs); }

}  // namespace

CommonOTActivityView::CommonOTActivityView(const std::string& view_name) : XuiBaseView(view_name) {
  is_any_click_close = true;
  is_modal = true;
  def_index = 1;
  // Open replaces these two default layouts by position, frame first and page area second, so
  // their order must stay.
  config_tab.emplace_back("common_new_ui_cfg", 5, std::vector<int>{0});
  config_tab.emplace_back("ot_activity_ui_cfg", 1, std::vector<int>{0});
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(
        GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) { RemindChange(); }));
}

CommonOTActivityView::~CommonOTActivityView() {
  // Unbound before the teardown, so a red-dot change raised during it cannot call into a window
  // that is being released.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

const OtViewCfg* CommonOTActivityView::Cfg() const { return Model() ? Model()->ViewCfg(view_name) : nullptr; }

const OtTabRow* CommonOTActivityView::RowOfTab(int tab_index) const {
  const OtViewCfg* cfg = Cfg();
  // Tabs count from 1 and rows from 0, so tab 1 is ui_cfg[0]. Tab 0 needs its own test: it would
  // pass the size check and then index before the first row.
  if (!cfg || tab_index < 1 || static_cast<size_t>(tab_index) > cfg->ui_cfg.size()) return nullptr;
  return &cfg->ui_cfg[static_cast<size_t>(tab_index) - 1];
}

CommonOTActivityBaseRender* CommonOTActivityView::GetPage(int tab_index) const {
  auto it = pages_.find(tab_index);
  return it == pages_.end() ? nullptr : it->second.get();
}

std::string CommonOTActivityView::RemindNameOfTab(int tab_index) const {
  const OtTabRow* row = RowOfTab(tab_index);
  if (!row) return {};
  if (row->remindName) return *row->remindName;
  return CommonOTActivityData::RemindName(view_name, row->viewID, row->actType.value_or(0));
}

// ---- opening

void CommonOTActivityView::Open(std::optional<int> index) {
  const OtViewCfg* cfg = Cfg();
  // Assigned afresh rather than appended to, so reopening does not pile up the same paths.
  texture_path_list = {kAtlas};
  if (cfg) texture_path_list.insert(texture_path_list.end(), cfg->res_cfg.begin(), cfg->res_cfg.end());
  // The treasure hunt's front page, which the draw pages read.
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendFirstPageDataReq();
  // A view's own frame and page area, taken while the layouts are not built (they are read once
  // per load; the model that holds the configuration is made after the windows).
  if (cfg && !GetRootNode()) {
    if (cfg->spBg) config_tab[0] = RowOf(*cfg->spBg);
    if (cfg->spBg2) config_tab[1] = RowOf(*cfg->spBg2);
  }
  // The choice belongs to an opening: a window open already only shows the requested tab, and
  // a choice left pending would take over the player's next tab switch.
  choice_request_ = index;
  // Read before the base class opens the window, after which IsOpen could no longer tell a new
  // opening from a repeated one.
  choice_pending_ = !IsOpen();
  XuiBaseView::Open(index);
}

void CommonOTActivityView::OpenCallBack() {
  CommonOTActivityCtrl* ctrl = CommonOTActivityCtrl::Instance;
  const OtViewCfg* cfg = Cfg();
  if (ctrl && cfg && cfg->host->turntable_window) ctrl->SendFestitalTurnTableReq();
  // Null unless a page is already shown and is the dice board, so a window without a shown page
  // skips this.
  if (CommonOTActivityBaseRender* dice = ShownDiceBoard()) dice->OpenLickMan();
  if (ctrl) ctrl->SendActivityProtocol(view_name, 0, 0, 0);
}

void CommonOTActivityView::LoadCallBack(int /*index*/, int loaded_times) {
  // A later load must not build a second tab bar or start a second tick.
  if (loaded_times > 1) return;
  CreateTabbar();
  if (!tick_.pending()) tick_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1));
  // The countdown line is drawn at once rather than empty until the first tick.
  UpdateTime();
  const OtViewCfg* cfg = Cfg();
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_act_title")); title && cfg)
    title->loadTexture(ResPath::GetOTActivity(cfg->titleImg));
}

// ---- the tab bar

void CommonOTActivityView::CreateTabbar() {
  const OtViewCfg* cfg = Cfg();
  Node* host = GetWidget("scroll_tabbar");
  if (tabbar_ || !cfg || !host) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Each group name yields three images: a name "a" gives "a" as background, "a_normal" and
  // "a_select".
  for (const std::string& name : cfg->TabGrop) {
    backgrounds.push_back(ResPath::GetOTActivity(name));
    images.emplace_back(ResPath::GetOTActivity(name + "_normal"), ResPath::GetOTActivity(name + "_select"));
  }
  const float x = cfg->host->tabbar_x;
  const Size area = host->getContentSize();
  tabbar_ = std::make_unique<ScrollTabbar>();
  // The bar starts x from the host's left edge, so its width shrinks by x to end at the right
  // edge: 900 wide at x 100 leaves 800.
  tabbar_->SetViewSize(area.width - x, area.height);
  tabbar_->setStyleVisible(false);
  tabbar_->CreateWithPathList(host, x, 0, [this](int i) { SelectTabCallback(i); }, backgrounds, true, images);
  host->setLocalZOrder(TabbarZOrder);
  // A second, non-owning pointer to the same bar; ReleaseCallBack clears both.
  tabbar = tabbar_.get();
  if (Model()) {
    // The default tab is the first one known to be shown: states false, true, true give tab 2. An
    // unset state does not count, and with no shown tab def_index keeps its value.
    const auto states = Model()->ActTabbarState(view_name);
    for (size_t i = 0; i < states.size(); ++i) {
      if (states[i] == true) {
        def_index = static_cast<int>(i) + 1;
        break;
      }
    }
  }
  tabbar_->SelectIndex(def_index);
  // Sets the dots and hides closed tabs on the new bar now, without waiting for the next red-dot
  // change.
  RemindChange();
}

void CommonOTActivityView::SelectTabCallback(int index) {
  ChangeToIndex(index);
  // Asked after the switch, so the hook goes by the page now shown and not by the one just left.
  if (CommonOTActivityBaseRender* dice = ShownDiceBoard()) dice->ChangeLickMan();
}

// ---- showing a tab

void CommonOTActivityView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  if (cur_page_) cur_page_->SetVisible(false);
  // Cleared before the lookup, so a tab without a page leaves nothing for flushes or the tick to
  // reach.
  cur_page_ = nullptr;
  const OtTabRow* row = RowOfTab(index);
  CommonOTActivityBaseRender* page = GetPage(index);
  if (!page && row && row->kind && row->kind->make_page) {
    // A maker that returns null stores nothing, so the next show of the tab tries again.
    if (OtPagePtr made = row->kind->make_page(view_name, index, *row)) {
      if (Node* parent = GetWidget("layout_common_activity")) {
        made->AddTo(parent, RenderZOrder);
        if (Node* v = made->GetView()) v->setTag(RenderZOrder);
      }
      // Taken before the move; the map then owns the page, and its address does not change.
      page = made.get();
      pages_[index] = std::move(made);
    }
  }
  if (page) {
    cur_page_ = page;
    page->SetVisible(true);
    if (page->selectCallBack) page->selectCallBack();
  }
  SetTopBar(row ? row->topBgID.value_or(1) : 1, index);
  // Comes after cur_page_ is set, because OnFlush drops everything while no page is shown.
  Flush(index, "all");
  if (row) {
    const std::string name = RemindNameOfTab(index);
    if (Model()) Model()->SetLoginRemind(name, true);
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
  }
  CheckRedIndex();
}

void CommonOTActivityView::CheckRedIndex() {
  if (!choice_pending_) return;
  // Cleared before ShowIndex, which can come back through ShowIndexCallBack to this method; a
  // choice still pending would repeat without end.
  choice_pending_ = false;
  int index = choice_request_.value_or(def_index);
  // Red dots are searched only when no tab was requested. With tabs 1 and 3 shown and a dot on 3
  // alone, 3 is chosen; with no dots def_index stands.
  if (!choice_request_ && Model() && RemindManager::Instance) {
    const auto states = Model()->ActTabbarState(view_name);
    for (size_t i = 0; i < states.size(); ++i) {
      const int tab = static_cast<int>(i) + 1;
      if (states[i] == true && RemindManager::Instance->GetRemind(RemindNameOfTab(tab)) > 0) {
        index = tab;
        break;
      }
    }
  }
  ShowIndex(index);
  if (tabbar_) tabbar_->JumpToIndex(index);
}

CommonOTActivityBaseRender* CommonOTActivityView::ShownDiceBoard() const {
  const OtViewCfg* cfg = Cfg();
  if (!cur_page_ || !cfg || !cfg->die_act_type) return nullptr;
  return cur_page_->GetType() == *cfg->die_act_type ? cur_page_ : nullptr;
}

bool CommonOTActivityView::TakesSpins(const CommonOTActivityBaseRender& page) const {
  const OtViewCfg* cfg = Cfg();
  if (!cfg) return false;
  for (int32_t act : cfg->spin_act_types)
    if (page.GetType() == act) return true;
  return false;
}
