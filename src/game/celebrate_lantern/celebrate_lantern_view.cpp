// CelebrateLanternView's frame: layouts, the tab bar with its red dots, the common top area with
// the remaining time, and the dispatch of loads, flushes and the release to the tabs.
#include "game/celebrate_lantern/celebrate_lantern_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/tips_reward_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

using V = CelebrateLanternView;
// The tabs' releases in the order the window releases them.
constexpr int kReleaseOrder[V::kTabs] = {
    TabIndex::celebrate_lantern_model_show,     TabIndex::celebrate_lantern_login, TabIndex::celebrate_lantern_moon_food,
    TabIndex::celebrate_lantern_limit_shop,     TabIndex::celebrate_lantern_today_recharge,
    TabIndex::celebrate_lantern_flower,         TabIndex::celebrate_lantern_flower_shop};

}  // namespace

// Maps a tab index, counted from 1, to its entry: tab 1 is entry 0. An entry holds the tab's init,
// flush and release methods, whether its button shows, and the number of its title picture. Index
// 0 or one past kTabs gives null, so a caller passing an index from outside must test the result.
const CelebrateLanternView::Tab* CelebrateLanternView::TabOf(int tab) {
  // In the order of the tab bar (the tab index is the place).
  static constexpr Tab kTabTable[kTabs] = {
    {TabIndex::celebrate_lantern_model_show, &V::InitShowRewardView, &V::OnFlushShowReward, &V::ReleaseShowRewardCallBack,
     false, 22},
    {TabIndex::celebrate_lantern_login, &V::InitLoginView, &V::FlushLoginView, &V::ReleaseLoginView, true, 24},
    {TabIndex::celebrate_lantern_moon_food, &V::InitMidAutumnView, &V::OnFlushMidAutumnView, &V::ReleaseMidAutumnCallBack,
     true, 21},
    {TabIndex::celebrate_lantern_limit_shop, &V::InitDiscountShopView, &V::OnFlushDiscountShop,
     &V::ReleaseDiscountShopCallBack, false, 23},
    {TabIndex::celebrate_lantern_today_recharge, &V::InitTotalChargeView, &V::FlushTotalChargeView,
     &V::ReleaseTotalChargeView, true, 15},
    {TabIndex::celebrate_lantern_flower, &V::InitLanternView, &V::OnFlushLanternView, &V::ReleaseLanternCallBack, true, 15},
    {TabIndex::celebrate_lantern_flower_shop, &V::InitLimitTwoShopView, &V::OnFlushLimitTwoShop,
     &V::ReleaseLimitTwoShopCallBack, true, 15},
};
  return tab >= 1 && tab <= kTabs ? &kTabTable[tab - 1] : nullptr;
}

// Returns 0 for a name that is not one of this window's three reminders; tab indices start at 1,
// so 0 is free to mean none.
int CelebrateLanternView::TabOfRemind(const std::string& remind_name) {
  if (remind_name == RemindName::CelebrateLanternLoginReward) return TabIndex::celebrate_lantern_login;
  if (remind_name == RemindName::CelebrateLanternDailyCharge) return TabIndex::celebrate_lantern_today_recharge;
  if (remind_name == RemindName::CelebrateLanternTurnTable) return TabIndex::celebrate_lantern_flower;
  return 0;
}

// The reminder event is bound at construction rather than at loading, so counts that arrive while
// the widgets do not exist are stored and painted once the tab bar is built.
CelebrateLanternView::CelebrateLanternView() : XuiBaseView(ViewName::CelebrateLanternView) {
  using namespace TabIndex;
  const std::vector<int> every{0};
  config_tab = {{"common_new_ui_cfg", 4, every},
                {"common_new_ui_cfg", 2, every},
                {"common_activity_ui_cfg", 1, every},
                {kLayout, 1, {celebrate_lantern_model_show}},
                {kLayout, 2, {celebrate_lantern_login}},
                {kLayout, 3, {celebrate_lantern_moon_food}},
                {kLayout, 4, {celebrate_lantern_limit_shop}},
                {kLayout, 5, {celebrate_lantern_today_recharge}},
                {kLayout, 6, {celebrate_lantern_flower}},
                {kLayout, 7, {celebrate_lantern_flower_shop}}};
  texture_path_list = {"res/xui/title.png", "res/xui/f_openservice_activity.png", "res/xui/f_operate_two.png",
                       "res/xui/f_gift_send.png", "res/xui/f_celebrate_lantern.png"};
  titlePath = ResPath::GetFTitle("celebrate_lantern_title");
  is_modal = true;
  background_opacity = 76;
  is_any_click_close = true;
  def_index = celebrate_lantern_login;
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { GragonBoatRemindChange(name, num); }));
}

// Unbinds first so that no reminder reaches the window while DeleteMe runs. DeleteMe is called
// here and not left to the base destructor, where virtual calls no longer reach this class.
CelebrateLanternView::~CelebrateLanternView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// ---- loading, showing, flushing

void CelebrateLanternView::LoadCallBack(int index, int loaded_times) {
  // The tab bar and the countdown belong to the whole window, so they are made on the first load
  // and not again for each tab.
  if (loaded_times <= 1) {
    CreateTabbarList();
    InitActivityRemainTime();
  }
  const Tab* tab = TabOf(index);
  // insert reports true only for a new index, so each tab's init runs once until ReleaseCallBack
  // clears inited_.
  if (tab && inited_.insert(index).second) (this->*tab->init)();
}

void CelebrateLanternView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
}

// One call can carry several keys: "all" redraws the header and the shown tab, "remind" repaints
// the dots, and "flushTime" passes on the time parts that the timer tick packed.
void CelebrateLanternView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A window-wide flush is the shown tab's.
  const int shown = index > 0 ? index : show_index;
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      UpdateCommonLab(shown);
      CommonTopLayoutView(true);
      // A flush can come before the tab's layout has loaded; the inited_ test keeps it from using
      // widgets that init has not set up.
      if (const Tab* tab = TabOf(shown); tab && inited_.contains(shown)) (this->*tab->flush)();
    } else if (key == "remind") {
      FlushTabRemind();
    } else if (key == "flushTime") {
      const ViewValue time = value.Get("time");
      UpdateXunBaoTine({.day = time.Get("day").AsInt(), .hour = time.Get("hour").AsInt(), .min = time.Get("min").AsInt(),
                        .s = time.Get("s").AsInt()});
    }
  }
}

// The plain pointer tabbar is cleared before the object it points to is destroyed, and dropping
// the timer stops further ticks. remind_temp_ is left alone, so the dots return when the bar is
// built again.
void CelebrateLanternView::ReleaseCallBack() {
  tabbar = nullptr;
  tabbar_.reset();
  remain_timer_ = ScopedQuest();
  remain_time_ = 0;
  remain_ended_ = false;
  // This runs the release of tabs that were never opened too, so each release has to cope with an
  // init that never ran.
  for (int t : kReleaseOrder) (this->*TabOf(t)->release)();
  inited_.clear();
}

// ---- the tab bar and its red dots

void CelebrateLanternView::CreateTabbarList() {
  Node* host = GetWidget("scroll_tabbar");
  if (tabbar_ || !host) return;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("CelebrateLantern", "TabGroup") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Picture names count from 1 as the tabs do: the second button takes celebrate_lantern_2_normal
  // and celebrate_lantern_2_select. The length of the text list sets the number of buttons, so it
  // has to match the tab table.
  for (size_t i = 1; i <= names.size(); ++i) {
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_013"));
    const std::string stem = "celebrate_lantern_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(stem + "_normal"), ResPath::GetFTabbar(stem + "_select"));
  }
  const Size area = host->getContentSize();
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(area.width, area.height);
  tabbar_->setStyleVisible(false);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->CreateWithPathList(host, 0, 0, [this](int i) { SelectTabCallback(i); }, backgrounds, true, images, names);
  tabbar = tabbar_.get();
  // Buttons of tabs with toggle_shown false, the showcase and the flash sale, are hidden rather
  // than left out, so button numbers stay equal to tab indices.
  for (int t = 1; t <= kTabs; ++t)
    if (!TabOf(t)->toggle_shown) tabbar_->SetToggleVisible(t, false);
  tabbar_->ChangeToIndex(show_index > 0 ? show_index : def_index);
  FlushTabRemind();
}

// The count is stored before the flush is requested, since FlushTabRemind reads only remind_temp_;
// index 0 makes the flush window-wide.
void CelebrateLanternView::GragonBoatRemindChange(const std::string& remind_name, int num) {
  // Another feature's reminder changes none of this window's dots.
  const int tab = TabOfRemind(remind_name);
  if (tab == 0) return;
  remind_temp_[tab] = num;
  Flush(0, "remind");
}

void CelebrateLanternView::FlushTabRemind() {
  if (!tabbar_) return;
  for (const auto& [tab, num] : remind_temp_) tabbar_->SetRemindByIndex(tab, num > 0, ResPath::GetFCommon("remind_bg_1"));
}

// ---- the common top area and the remaining time

void CelebrateLanternView::UpdateCommonLab(int index) {
  if (auto* tips = dynamic_cast<Label*>(GetWidget("lab_common_tips"))) {
    tips->setString(Language::Instance ? Language::Instance->TextAt({"CelebrateLantern", "ActivTips", index}) : std::string());
    tips->setHorizontalAlignment(TextHAlign::Left);
  }
  const Tab* tab = TabOf(index);
  auto* bg = dynamic_cast<ImageView*>(GetWidget("img_title_bg"));
  if (!bg || !tab) return;
  // The size is read before the new picture loads and put back afterwards, so pictures of
  // differing sizes do not resize the header from tab to tab.
  const Size keep = bg->getContentSize();
  bg->loadTexture(ResPath::GetFOpenServerActivity("activity_title_" + std::to_string(tab->title_bg)));
  bg->setContentSize(keep);
}

void CelebrateLanternView::CommonTopLayoutView(bool is_view) {
  if (Node* top = GetWidget("layout_common_top")) top->setVisible(is_view);
}

// Takes the remaining seconds from the model once; afterwards the timer counts remain_time_ down
// locally. Without the model the count starts at 0.
void CelebrateLanternView::InitActivityRemainTime() {
  remain_time_ = CelebrateLanternData::Instance ? CelebrateLanternData::Instance->GetRemainTime() : 0;
  remain_ended_ = false;
  remain_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateActivityRemainTimeLab(); }, 1));
  // The count shows at once rather than empty until the first tick.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_common_remTime")); rich && Language::Instance) {
    // For example, 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time_);
    RichTextUtil::ParseRichText(rich, Language::Instance->Format("Common", "ActivityOpenLab", t.day, t.hour, t.min, t.s),
                                kRemTimeFontSize);
  }
}

void CelebrateLanternView::UpdateActivityRemainTimeLab() {
  --remain_time_;
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_common_remTime")); rich && Language::Instance) {
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time_);
    RichTextUtil::ParseRichText(rich, Language::Instance->Format("Common", "ActivityOpenLab", t.day, t.hour, t.min, t.s),
                                kRemTimeFontSize);
    // Hands the split parts to the flash-sale tab; the key and the part names must match those
    // that OnFlush reads.
    Flush(TabIndex::celebrate_lantern_limit_shop, "flushTime",
          ViewValue::Map({{"time", ViewValue::Map({{"day", t.day}, {"hour", t.hour}, {"min", t.min}, {"s", t.s}})}}));
  }
  // The HUD's icon follows the state message; one re-lay when the count runs out is enough.
  if (remain_time_ <= 0 && !remain_ended_) {
    // remain_time_ keeps falling on later ticks, so without this latch the HUD would be re-laid on
    // each of them. A count that starts at 0 becomes -1 on the first tick and triggers the one
    // re-lay then.
    remain_ended_ = true;
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
}
