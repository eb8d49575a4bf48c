// CrossRanKingView: the host — layouts, the tab strip and its red dots, the tip line, the
// countdown, and the table of page steps by tab.
#include "game/cross_ran_king/cross_ran_king_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/strings.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace {

// Gap between neighbouring tabs in the strip.
constexpr float kCarnivalTabSpace = 4;
// The frame title's centre in the frame: the top bar's left end.
const Vec2 kCarnivalFrameTitlePos{112, 560};
constexpr int kCarnivalFrameTitleZ = 20;
constexpr float kCarnivalTitleHeight = 46, kCarnivalTitleCharWidth = 30, kCarnivalTitleMargin = 40,
                kCarnivalTitleMinWidth = 110;
constexpr float kCarnivalTimeFontSize = 16;
constexpr Color4B kCarnivalTipColor{0x1C, 0xF2, 0x1C, 255};
// The tab pictures by tab index, each with "_normal" and "_select".
constexpr const char* kCarnivalTabImages[CrossRanKingView::kTabs] = {"jpzs", "mzdl", "mrcz", "mrlc", "ljcz",
                                                                      "czph", "tjss", "smsd", "thlb2", "hydl"};

// The result may be null, and the countdown then treats the remaining time as 0.
const CrossRanKingData* CarnivalModel() {
  return CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
}

// The tab that shows a reminder's dot; 0 for a name that is not the carnival's.
int CarnivalRemindTab(const std::string& name) {
  if (name == RemindName::CrossRanKingLogin) return TabIndex::cross_ran_king_login;
  if (name == RemindName::CrossRanKingCharge) return TabIndex::cross_ran_king_daily_charge;
  if (name == RemindName::CrossRanKingContinueCharge) return TabIndex::cross_ran_king_continue_charge;
  if (name == RemindName::CrossRanKingTotalCharge) return TabIndex::cross_ran_king_total_recharge;
  if (name == RemindName::CrossRanKingChristmas) return TabIndex::cross_ran_king_christmas;
  if (name == RemindName::CrossRanKingLiveness) return TabIndex::cross_ran_king_liveness;
  return 0;
}

}  // namespace

// Entries follow the tab indexes, which start at 1, so tab 1 is entry 0; the tab pictures above
// use the same order. Each entry holds load, refresh and release, in that order. The showcase page
// has nothing to refresh and uses NoStep, which lets the callers run the step without testing for
// null.
const std::array<CrossRanKingView::PageSteps, CrossRanKingView::kTabs> CrossRanKingView::kPageSteps{{
    {&CrossRanKingView::InitShowRewardView, &CrossRanKingView::NoStep, &CrossRanKingView::ReleaseShowRewardCallBack},
    {&CrossRanKingView::InitLoginView, &CrossRanKingView::FlushLoginView, &CrossRanKingView::ReleaseLoginView},
    {&CrossRanKingView::InitDailyRechargeView, &CrossRanKingView::FlushDailyRechargeView,
     &CrossRanKingView::ReleaseDailyRechargeData},
    {&CrossRanKingView::InitContinueChargeView, &CrossRanKingView::FlushContinueChargeView,
     &CrossRanKingView::ReleaseContinueChargeView},
    {&CrossRanKingView::InitTotalChargeView, &CrossRanKingView::UpdateTotalCharge, &CrossRanKingView::ReleaseTotalChargeView},
    {&CrossRanKingView::InitConsumerRank, &CrossRanKingView::FlushRechargeRank, &CrossRanKingView::ReleaseConsumerRank},
    {&CrossRanKingView::InitChristmasView, &CrossRanKingView::FlushChristmas, &CrossRanKingView::ReleaseChristmasView},
    {&CrossRanKingView::InitQuickBuyView, &CrossRanKingView::FlushQuickBuyView, &CrossRanKingView::ReleaseQuickBuyView},
    {&CrossRanKingView::InitDiscountsView, &CrossRanKingView::FlushDiscountsView, &CrossRanKingView::ReleaseDiscountsView},
    {&CrossRanKingView::InitLivenessView, &CrossRanKingView::FlushLivenessView, &CrossRanKingView::ReleaseLivenessView},
}};

// Index 0 stands for the whole window and has no steps, so it gives null, like any index past
// kTabs. Tab 8 gives entry 7, the mystery shop.
const CrossRanKingView::PageSteps* CrossRanKingView::StepsOf(int tab) {
  return tab >= 1 && tab <= kTabs ? &kPageSteps[static_cast<size_t>(tab - 1)] : nullptr;
}

// Sets up what the base class reads later and subscribes to the reminders. No widget exists yet at
// this point.
CrossRanKingView::CrossRanKingView() : XuiBaseView(ViewName::CrossRanKingView) {
  using namespace TabIndex;
  // Layouts listed under 0 belong to the window as a whole; the others are tied to one tab. The
  // layout numbers do not follow the tab order, so the pairing here is the one to go by:
  // cumulative recharge, for instance, takes layout 6 and the charge rank layout 4.
  const std::vector<int> every{0};
  config_tab = {{"common_new_ui_cfg", 5, every},
                {"ot_activity_ui_cfg", 1, every},
                {"ot_activity_35_ui_cfg", 1, {cross_ran_king_show_reward}},
                {"ot_activity_ui_cfg", 2, {cross_ran_king_login}},
                {"cross_ran_king_ui_cfg", 1, {cross_ran_king_daily_charge}},
                {"cross_ran_king_ui_cfg", 2, {cross_ran_king_continue_charge}},
                {"cross_ran_king_ui_cfg", 6, {cross_ran_king_total_recharge}},
                {"cross_ran_king_ui_cfg", 4, {cross_ran_king_charge_rank}},
                {"cross_ran_king_ui_cfg", 3, {cross_ran_king_christmas}},
                {"cross_ran_king_ui_cfg", 8, {cross_ran_king_quick_buy}},
                {"cross_ran_king_ui_cfg", 5, {cross_ran_king_discounts}},
                {"cross_ran_king_ui_cfg", 7, {cross_ran_king_liveness}}};
  texture_path_list = {"res/xui/f_operate_two.png",    "res/xui/ot_activity.png", "res/xui/title.png",
                       "res/xui/cross_ran_king.png",   "res/xui/ui_number.png",   "res/xui/charge.png",
                       "res/xui/yue_ling.png"};
  is_modal = true;
  is_any_click_close = true;
  def_index = cross_ran_king_show_reward;
  // Bound for the life of this object and not just while the window is shown. Counts that arrive
  // while it is closed are kept in remind_temp and drawn at the next opening.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
}

// The subscription goes first, because its handler uses this object: no reminder can then arrive
// while DeleteMe takes the window apart.
CrossRanKingView::~CrossRanKingView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// A tab whose reminder has not been reported yet counts as 0.
int CrossRanKingView::GetTabRemind(int tab) const {
  auto it = remind_temp.find(tab);
  return it == remind_temp.end() ? 0 : it->second;
}

// ---- loading and showing

void CrossRanKingView::LoadCallBack(int index, int loaded_times) {
  // The frame title, tab strip and countdown belong to the window and are built on the first load
  // only. The page's own load step below runs on every call, so those steps guard against building
  // twice.
  if (loaded_times <= 1) {
    if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_act_title"))) {
      const Size keep = title->getContentSize();
      title->loadTexture(ResPath::GetFTitle("cross_ran_king_title"));
      title->setContentSize(keep);
    }
    PlaceFrameTitle();
    CreateTabbarList();
    InitActivityRemainTime();
  }
  // Does nothing for index 0, whose load concerns the shared layouts only.
  if (const PageSteps* s = StepsOf(index)) (this->*(s->load))();
}

void CrossRanKingView::PlaceFrameTitle() {
  // The frame's title stands at the left end of the top bar, beside the carnival's own title.
  // The base's title goes onto the widget layout_common_top, which in this frame is the tip
  // strip lower down, so the window places its own on the root.
  Node* root = GetRootNode();
  // A title already placed is kept; ReleaseCallBack clears the reference, which allows a new one
  // after the window is rebuilt.
  if (!root || frame_title_) return;
  const std::string path = ResPath::GetFTitle("yunjin_title_2");
  // Without its art the title stands in at the size of its words, as the frames' titles do.
  const float chars = static_cast<float>(Utf8Len(StandInCaptionOf(path)));
  DeclareStandInSize(path, Size(std::max(kCarnivalTitleMinWidth, chars * kCarnivalTitleCharWidth + kCarnivalTitleMargin),
                                kCarnivalTitleHeight));
  auto img = ImageView::create(path);
  img->setStandIn(StandIn::Title);
  img->setAnchorPoint({0.5f, 0.5f});
  img->setPosition(kCarnivalFrameTitlePos);
  // The root takes ownership of the image; frame_title_ just refers to it.
  frame_title_ = root->addChild(std::move(img), kCarnivalFrameTitleZ);
}

// Brings the dots up to date with the counts that arrived while the window was closed.
void CrossRanKingView::OpenCallBack() {
  if (tabbar_) FlushTabRemind();
}

// Marks the tab in the strip, then asks for an "all" flush of that tab. This is the step that
// fills pages whose load only builds empty widgets, such as the cumulative recharge.
void CrossRanKingView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
}

void CrossRanKingView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A window-wide "all" is the shown tab's.
  const int tab = index > 0 ? index : show_index;
  for (const auto& [key, value] : param_t) {
    // "all" renews the tip line and runs the tab's refresh step; "remind" redraws only the dots,
    // so a changed count does not rebuild the page. Other keys are ignored.
    if (key == "all") {
      UpdateActivityLabInfo(tab);
      if (const PageSteps* s = StepsOf(tab)) (this->*(s->refresh))();
    } else if (key == "remind") {
      FlushTabRemind();
    }
  }
}

// Returns the window to its state before the first load. The counts in remind_temp are
// deliberately not cleared, since CreateTabbarList draws the dots from them when the window is
// built again.
void CrossRanKingView::ReleaseCallBack() {
  frame_title_ = NodeRef();
  // This plain pointer refers to the object tabbar_ owns, so it is cleared before the owner lets
  // go and does not dangle.
  tabbar = nullptr;
  tabbar_.reset();
  // Runs the release step of all tabs, opened or not, so each step has to cope with a page that
  // was never built.
  for (const PageSteps& s : kPageSteps) (this->*(s.release))();
  // Stops the countdown, whose handler writes to widgets of this window; InitActivityRemainTime
  // starts a new one on the next load.
  actTime_timer = ScopedQuest();
  remain_time = 0;
}

// Called by the strip when the player picks a tab. The charge rank is requested from the server at
// each such pick, after the page change; the other tabs send nothing here.
void CrossRanKingView::SelectTabCallback(int index) {
  ChangeToIndex(index);
  if (index == TabIndex::cross_ran_king_charge_rank && CrossRanKingCtrl::Instance)
    CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::CrossChargeRank);
}

// ---- the tab strip and its red dots

void CrossRanKingView::CreateTabbarList() {
  Node* host = GetWidget("scroll_tabbar");
  // Guards against a second strip and against a layout without a host; in the latter case tabbar_
  // stays null, and its users test for that.
  if (tabbar_ || !host) return;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("CrossRanKing", "TabGroup") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // The number of tabs comes from the text table, while the pictures cover kTabs. Adding a tab
  // therefore means extending the names, the pictures and kPageSteps in the same order.
  for (size_t i = 0; i < names.size(); ++i) {
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_029"));
    const std::string stem = i < static_cast<size_t>(kTabs) ? kCarnivalTabImages[i] : "";
    images.emplace_back(ResPath::GetOTActivity(stem + "_normal"), ResPath::GetOTActivity(stem + "_select"));
  }
  const Size area = host->getContentSize();
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(area.width, area.height);
  tabbar_->setStyleVisible(false);
  tabbar_->SetSpaceInterval(kCarnivalTabSpace);
  tabbar_->CreateWithPathList(host, 0, 0, [this](int i) { SelectTabCallback(i); }, backgrounds, true, images, names);
  // A second, non-owning handle to the strip; ReleaseCallBack clears both.
  tabbar = tabbar_.get();
  // Opens on the tab already chosen, or on the default when none is: show_index 0 selects the
  // showcase.
  tabbar_->ChangeToIndex(show_index > 0 ? show_index : def_index);
  tabbar_->JumpToIndex(1);
  // The strip is new and carries no dots, so counts received earlier are applied at once.
  FlushTabRemind();
}

// The count is stored before the flush is asked for, so it is not lost when the window is closed.
// Reminders of other features map to tab 0 and are dropped.
void CrossRanKingView::RemindChange(const std::string& remind_name, int num) {
  const int tab = CarnivalRemindTab(remind_name);
  if (tab == 0) return;
  // A count of 0 is stored and not erased: FlushTabRemind walks these entries, and without one it
  // would not switch off a dot that is already lit.
  remind_temp[tab] = num;
  Flush(0, "remind");
}

// Applies every stored count to the strip; a tab without an entry is not touched.
void CrossRanKingView::FlushTabRemind() {
  if (!tabbar_) return;
  for (const auto& [tab, num] : remind_temp) tabbar_->SetRemindByIndex(tab, num > 0);
}

// ---- the tip line and the countdown

void CrossRanKingView::UpdateActivityLabInfo(int index) {
  // Index 0 is no tab and has no tip of its own, so the line keeps its text.
  if (index < 1) return;
  if (auto* tips = dynamic_cast<Label*>(GetWidget("lab_common_tips"))) {
    std::string text = Language::Instance ? Language::Instance->TextAt({"CrossRanKing", "ActivityTips", index}) : "";
    // A tab without a tip gets a single blank, which replaces the tip of the tab shown before.
    tips->setString(text.empty() ? " " : text);
    tips->setHorizontalAlignment(TextHAlign::Left);
    tips->setTextColor(kCarnivalTipColor);
  }
  if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_title_bg"))) {
    const Size keep = bg->getContentSize();
    bg->loadTexture(ResPath::GetOTActivity("img_act_title_bg_1"));
    bg->setContentSize(keep);
  }
}

// Takes the first value directly and leaves the later ones to the timer, which reads the model
// anew on each tick instead of counting down itself. A new state from the server thus corrects the
// display within a second.
void CrossRanKingView::InitActivityRemainTime() {
  const CrossRanKingData* m = CarnivalModel();
  remain_time = m ? m->GetRemainTime() : 0;
  // At most one timer runs: a pending one is kept, and a second would redraw the label twice per
  // second.
  if (!actTime_timer.pending())
    actTime_timer = ScopedQuest(GlobalTimerQuest::AddRunQuest(
        [this] {
          // The model's count is already clamped at 0 and follows the latest state message.
          const CrossRanKingData* model = CarnivalModel();
          remain_time = model ? model->GetRemainTime() : 0;
          UpdateActivityRemainTimeLab();
        },
        1));
  // Drawn at once rather than empty until the first tick.
  UpdateActivityRemainTimeLab();
}

// Splits the seconds into days, hours, minutes and seconds for the label: 90061 gives 1 day, 1
// hour, 1 minute and 1 second.
void CrossRanKingView::UpdateActivityRemainTimeLab() {
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_common_remTime")); rich && Language::Instance)
    RichTextUtil::ParseRichText(
        rich, Language::Instance->Format("CrossRanKing", "ActivityOpenLab", t.day, t.hour, t.min, t.s),
        kCarnivalTimeFontSize);
  // The Christmas page shows the same remaining time and is fed from here on every tick, whichever
  // tab is on show, so the call has to work before that page is built.
  UpdateChristmasTimeLab(remain_time);
}
