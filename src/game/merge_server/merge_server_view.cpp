// MergeServerView: the host — layouts, the tab bar and its red dots, the common top strip with
// the countdown, and the dispatch of loads, flushes and the release to the page hooks.
#include "game/merge_server/merge_server_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kTabSpace = 5;
// Font size of the countdown text in the top strip.
constexpr float kRemTimeFontSize = 18;
// The title picture of each tab, by tab index.
constexpr int kTitleIds[MergeServerView::kTabs] = {1, 1, 15, 4, 1, 1, 14, 10, 1, 1};

// Null while the controller doesn't exist, so callers check it.
MergeServerData* MergeModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

// These tabs keep the top strip but go without its title picture.
bool HidesTitle(int tab) {
  return tab == TabIndex::merge_server_quick_buy || tab == TabIndex::merge_server_hegemony ||
         tab == TabIndex::merge_server_login || tab == TabIndex::merge_server_find_Box;
}

}  // namespace

// Sets up the layouts and textures and binds the red-dot event. The binding belongs to the object
// and not to the open window, so counts are recorded while the window is closed too.
MergeServerView::MergeServerView() : XuiBaseView(ViewName::MergeServerView) {
  using namespace TabIndex;
  // Index 0 marks a layout shared by all tabs; the other rows name the one tab they belong to.
  const std::vector<int> every{0};
  config_tab = {{"common_new_ui_cfg", 4, every},
                {"common_new_ui_cfg", 2, every},
                {"common_activity_ui_cfg", 1, every},
                {kPageLayout, 5, {merge_server_hegemony}},
                {kPageLayout, 2, {merge_server_find_Box}},
                {kPageLayout, 3, {merge_server_quick_buy}},
                {kPageLayout, 8, {merge_server_login}},
                {kPageLayout, 9, {merge_server_daily_charge}},
                {"gift_send_ui_cfg", 1, {merge_server_charge_rank}},
                {kPageLayout, 4, {merge_server_tehui_gift}},
                {kPageLayout, 1, every},
                {kPageLayout, 6, {merge_server_king_god}},
                {"server_revelry_2_ui_cfg", 2, {merge_server_collect_boss}},
                {kPageLayout, 10, {merge_server_reduce}}};
  texture_path_list = {"res/xui/f_mergeServer.png",     "res/xui/f_operate_two.png", "res/xui/f_openservice_grow_up_gift.png",
                       "res/xui/f_openservice_activity.png", "res/xui/f_gift_send.png",   "res/xui/title.png",
                       "res/xui/f_rankinglist.png",     "res/xui/f_integral_act.png"};
  titlePath = ResPath::GetFTitle("merge_server_title");
  is_modal = true;
  is_any_click_close = true;
  def_index = merge_server_tehui_gift;
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// The event is unbound first, because its callback uses this and must not arrive while the view is
// being taken down. DeleteMe follows here, where virtual calls still reach this class's overrides.
MergeServerView::~MergeServerView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// A tab no event has named yet counts as 0.
int MergeServerView::GetTabRemind(int tab) const {
  auto it = remind_counts_.find(tab);
  return it == remind_counts_.end() ? 0 : it->second;
}

// ---- loading and showing

void MergeServerView::LoadCallBack(int index, int loaded_times) {
  // This block is for the window as a whole and runs on its first load; the two calls after it run
  // for each loaded index.
  if (loaded_times <= 1) {
    CreateTabbar();
    UpdateCommonTop(index);
    // The time is read before the timer starts and before the first drawing, as both work on
    // remain_time_. Without a model it starts at 0.
    remain_time_ = MergeModel() ? MergeModel()->GetRemainTime() : 0;
    if (!tick_.pending()) tick_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
    // Drawn at once rather than empty until the first tick.
    UpdateRemainTime();
  }
  UpdateCommonTop(index);
  // Each tab's page is set up when its own layout arrives, since its widgets can't be found
  // earlier. An index with no page of its own matches no branch.
  FirstLoadPage(index);
}

void MergeServerView::OpenCallBack() {
  if (MergeServerCtrl::Instance) MergeServerCtrl::Instance->OnCSCombineActInfo(static_cast<int32_t>(MergeType::other));
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendFirstPageDataReq();
}

void MergeServerView::ShowIndexCallBack(int index) {
  // The bar is brought in line with the shown index, which may have been chosen by something other
  // than a press on a tab.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // Counts recorded while the window was closed show at once.
  FlushRemind();
  // The page is redrawn on each showing, so data that changed while another tab was up is picked
  // up here.
  Flush(index, "all");
}

void MergeServerView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A window-wide "all" is the shown tab's.
  const int tab = index > 0 ? index : show_index;
  // One flush may carry several keys, and each is handled on its own. "remind" touches only the
  // dots, so a changed count doesn't redraw the page.
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      UpdateCommonTop(tab);
      FlushPage(tab);
    } else if (key == "remind") {
      FlushRemind();
    }
  }
}

// Nothing is torn down on closing: the tick and the page contents are dropped in ReleaseCallBack.
void MergeServerView::CloseCallBack() {}

void MergeServerView::ReleaseCallBack() {
  // This plain pointer refers to the bar owned by tabbar_, so it is cleared before its owner
  // destroys the bar.
  tabbar = nullptr;
  tabbar_.reset();
  // The tick goes before the pages because it calls into the limit shop page, which is released
  // further down.
  tick_ = ScopedQuest();
  remain_time_ = 0;
  // The pages are released without asking which were loaded, so each of these hooks must cope with
  // a page that was never set up. The recorded red-dot counts are kept on purpose of the next
  // CreateTabbar, which draws them again.
  DeletFindBoxView();
  ReleaseMergeImperialCityCallBackStone();
  ReleaseMergeDustCallBackStone();
  ReleaseLoginData();
  DeleteLimitShopView();
  ReleaseDailyRechargeData();
  ReleaseRechargeRankView();
  ReleaseTehuiGiftPackData();
  DeleteBossCollect();
  ReleaseMergeReduce();
}

// Sets up the page of a freshly loaded tab. A new tab needs a branch here, one in FlushPage if its
// content changes, its layout row in the constructor and its release in ReleaseCallBack.
void MergeServerView::FirstLoadPage(int index) {
  using namespace TabIndex;
  if (index == merge_server_login) {
    InitLoginView();
    InitLoginEvent();
  } else if (index == merge_server_daily_charge) {
    InitDailyRechargeEvent();
    InitDailyRechargeView();
  } else if (index == merge_server_find_Box) {
    InitFindBoxView();
  } else if (index == merge_server_quick_buy) {
    InitLimitShopView();
  } else if (index == merge_server_charge_rank) {
    InitRechargeRankView();
  } else if (index == merge_server_king_god) {
    InitMergeImperialCityStoneWindow();
  } else if (index == merge_server_hegemony) {
    InitMergeDustStoneWindow();
  } else if (index == merge_server_tehui_gift) {
    InitTehuiGiftPackEvent();
    InitTehuiGiftView();
  } else if (index == merge_server_collect_boss) {
    InitBossCollect();
  } else if (index == merge_server_reduce) {
    InitMergeReduce();
  }
}

// The reduce tab has no branch: its monster and button are set up once and show no data that
// changes.
void MergeServerView::FlushPage(int index) {
  using namespace TabIndex;
  if (index == merge_server_login) FlushLoginView();
  else if (index == merge_server_daily_charge) FlushDailyRechargeView();
  else if (index == merge_server_find_Box) FlushFindBoxView();
  else if (index == merge_server_quick_buy) FlushLimitShopView();
  else if (index == merge_server_charge_rank) FlushRechargeRankView();
  else if (index == merge_server_king_god) FlushMergeImperialCityStone();
  else if (index == merge_server_hegemony) FlushMergeDustStone();
  else if (index == merge_server_tehui_gift) UpdateTehuiGiftPackView();
  else if (index == merge_server_collect_boss) UpdateBossCollect();
}

// ---- the tab bar and its red dots

void MergeServerView::CreateTabbar() {
  Node* host = GetWidget("scroll_tabbar");
  // Later loads leave the existing bar alone, and without its host widget no bar is made.
  if (tabbar_ || !host) return;
  // The length of this list decides how many tabs there are; without the language tables the bar
  // is empty.
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("MergeServer", "TabGroup") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Counts from 1 because the image names do: the first tab uses merge_server_1_normal and
  // merge_server_1_select. Backgrounds, images and names are matched by position, so each round
  // adds exactly one of each.
  for (size_t i = 1; i <= names.size(); ++i) {
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_013"));
    const std::string stem = "merge_server_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(stem + "_normal"), ResPath::GetFTabbar(stem + "_select"));
  }
  const Size area = host->getContentSize();
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(area.width, area.height);
  tabbar_->setStyleVisible(false);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->CreateWithPathList(host, 0, 0, [this](int i) { ChangeToIndex(i); }, backgrounds, true, images, names);
  // Shares the bar through the plain pointer; ownership stays with tabbar_.
  tabbar = tabbar_.get();
  std::vector<int> positions;
  // Ordering values in steps of ten, in the tabs' own order: three names give 10, 20 and 30.
  for (int i = 1; i <= static_cast<int>(names.size()); ++i) positions.push_back(i * 10);
  tabbar_->SetBarsPosOrder(positions);
  // show_index is used once a tab has been shown; before that the default tab is marked.
  tabbar_->ChangeToIndex(show_index > 0 ? show_index : def_index);
  // Counts may have come in before the bar existed, so they are drawn now.
  FlushRemind();
}

void MergeServerView::OnRemindChange(const std::string& remind_name, int num) {
  // No tab has index 0, so it stands for a reminder that isn't this window's, and such events are
  // dropped.
  int tab = 0;
  if (remind_name == RemindName::MargeServerLogin) tab = TabIndex::merge_server_login;
  else if (remind_name == RemindName::MargeServerRecharge) tab = TabIndex::merge_server_daily_charge;
  else if (remind_name == RemindName::MargeServerBossCollect) tab = TabIndex::merge_server_collect_boss;
  if (tab == 0) return;
  // Stored before the flush is asked for, since FlushRemind draws from this map and the value must
  // survive a closed window.
  remind_counts_[tab] = num;
  Flush(0, "remind");
}

void MergeServerView::FlushRemind() {
  if (!tabbar_) return;
  // A count that falls to 0 stays in the map, and that is what takes the dot off again; an erased
  // entry would leave the old dot standing.
  for (const auto& [tab, num] : remind_counts_) tabbar_->SetRemindByIndex(tab, num > 0, ResPath::GetFCommon("remind_bg_1"));
}

// ---- the common top strip and the countdown

void MergeServerView::UpdateCommonTop(int index) {
  Node* top = GetWidget("layout_common_top");
  Node* head = GetWidget("layout_merge_common_head");
  // The gift page fills the place of the strip, so both strip widgets are hidden there and their
  // text and picture left untouched.
  const bool shown = index != TabIndex::merge_server_tehui_gift;
  if (top) top->setVisible(shown);
  if (head) head->setVisible(shown);
  if (!shown) return;
  if (auto* tips = dynamic_cast<Label*>(GetWidget("lab_common_tips")))
    tips->setString(Language::Instance ? Language::Instance->TextAt({"MergeServer", "ActivTips", index}) : std::string());
  if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_title_bg"))) {
    // Keeps the table lookup within bounds, as the index may be 0. The tabs count from 1 and the
    // table from 0: index 3 reads entry 2, which is 15, and loads activity_title_15.
    if (index >= 1 && index <= kTabs) {
      // Loading a texture can change the node's size, so the layout's size is saved before and put
      // back after.
      const Size keep = bg->getContentSize();
      bg->loadTexture(ResPath::GetFOpenServerActivity("activity_title_" + std::to_string(kTitleIds[index - 1])));
      bg->setContentSize(keep);
    }
    bg->setVisible(!HidesTitle(index));
  }
}

void MergeServerView::Tick() {
  --remain_time_;
  UpdateRemainTime();
  UpdateLimitShopRefreshTime();
  // Asked for again on each tick from 0 downwards, not just once, as the counter keeps falling
  // until the release.
  if (remain_time_ <= 0 && ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void MergeServerView::UpdateRemainTime() {
  // Found anew each time; while the strip's layout isn't there the method does nothing and the
  // count goes on.
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_common_remTime"));
  if (!rich || !Language::Instance) return;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time_);
  RichTextUtil::ParseRichText(rich, Language::Instance->Format("MergeServer", "ActivityOpenLab", t.day, t.hour, t.min, t.s),
                              kRemTimeFontSize);
}

// ---- award lists the pages share

std::unique_ptr<ListView> MergeServerView::MakeAwardList(Node* page, const char* ph, bool vertical) {
  if (!page) return nullptr;
  // The fallback place is six cells wide and one high.
  const Rect r = PlaceholderRect(ph, Rect(0, 0, kCellW * 6, kCellH));
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                               vertical ? ScrollDirection::Vertical : ScrollDirection::Horizontal,
                               [] { return std::make_unique<MergeServerGridCell>(); });
  // The page gets the list's nodes, while the returned pointer stays with the caller, whose
  // release hook has to reset it.
  list->AddTo(page, 10);
  return list;
}

// The placeholder name has to be the one given to MakeAwardList, because the place is worked out
// from it again here.
void MergeServerView::FillAwardList(ListView* list, const char* ph, const AwardList& rows) {
  if (!list) return;
  std::vector<ViewValue> cells;
  cells.reserve(rows.size());
  // The width below is taken from the converted cells and not from rows, as the conversion decides
  // what is shown.
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(rows)) cells.push_back(ViewValue::Object(a));
  // The list is sized to its rows and centred on its place.
  const Rect r = PlaceholderRect(ph, Rect(0, 0, kCellW * 6, kCellH));
  // For example, three cells 80 wide in a place 480 wide give 240, and the list moves (480 - 240)
  // / 2 = 120 to the right. With more cells than fit, the width stops at the place's own and the
  // offset is 0; without awards it is 0.
  const float width = std::min(r.size.width, kCellW * static_cast<float>(cells.size()));
  if (ScrollView* sv = list->GetView()) {
    sv->setPosition(r.origin.x + (r.size.width - width) / 2, r.origin.y + (r.size.height - kCellH) / 2);
    sv->setContentSize(Size(width, kCellH));
  }
  list->SetDataList(std::move(cells));
}
