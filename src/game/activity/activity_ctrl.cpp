/*
 * Turns the day's activity schedule into what the HUD shows. GetActivityRemindNum counts the red
 * dot and then runs CheckActivityChange, which takes the first common activity of the list, lets
 * ActivityData store it as the current one, and picks icon, text and timer from the answer. The
 * timer redraws through ShowIconCountDown, which reads the stored activity and goes back to
 * GetActivityRemindNum when the start is reached. The flag checking_ keeps that circle from
 * nesting. The same check also updates the special icons and the opening reminder.
 */
#include "game/activity/activity_ctrl.h"

#include <algorithm>
#include <unordered_map>

#include "base/format.h"
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/activity/acitivity_tips_view.h"
#include "game/activity/activity_open_remind_view.h"
#include "game/activity/activity_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "protocol/activity_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

std::string Txt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

std::string IconPath(const std::string& number) { return ResPath::GetFMainui("icon_" + number); }

}  // namespace

ActivityCtrl::ActivityCtrl() : Singleton(this, "[ActivityCtrl] attempt to create singleton twice!") {
  // A new run of the module controller starts without the last run's current activity.
  ActivityData::ClearCurActivity();
  // The model exists before the events are bound and the reminder callback is registered, since
  // both lead to checks that use it.
  data_ = std::make_unique<ActivityData>();
  activity_view_ = std::make_unique<ActivityView>();
  open_remind_view_ = std::make_unique<ActivityOpenRemindView>();
  tips_view_ = std::make_unique<AcitivityTipsView>();
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&ActivityCtrl::OnSCActivityCallBack);
  RegisterGuide();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { GetActivityRemindNum(RemindName::DailyActivity); });
  // Inside a dungeon the reminder gives way; back outside it comes again while the start nears.
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) { UpdateOpenRemind(); });
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetActivityRemindNum(name); },
                                                 RemindName::DailyActivity, true, kRemindPeriod);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::ActivityGroup, RemindName::DailyActivity);
  }
  mainui_act_icon_show = false;
  isChangeMainIconList.clear();
}

ActivityCtrl::~ActivityCtrl() {
  // The reminder callback and the countdown timer hold this controller's pointer, so both are
  // removed before the views and the model are destroyed.
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::DailyActivity);
  StopCountDown();
  escort_move_.Reset();
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{activity_view_.get(), open_remind_view_.get(), tips_view_.get()})
    if (v) v->DeleteMe();
  tips_view_.reset();
  open_remind_view_.reset();
  activity_view_.reset();
  data_.reset();
  isChangeMainIconList.clear();
  mainui_act_icon_show = false;
}

int ActivityCtrl::GetActivityRemindNum(const std::string& /*remind_name*/) {
  ActivityData::AllActivitiesOpenTimeCfg(ActivityData::activityType::CommonAct, remind_rows_);
  // The count is taken before the check, because the check can flush the HUD and a recount started
  // from there would refill remind_rows_.
  const int num = DailyActivityRemindNum(remind_rows_, ActivityData::NowClock().now);
  CheckActivityChange();
  return num;
}

void ActivityCtrl::CheckActivityChange() {
  if (TimeCtrl::GetServerTime() < kMinServerTime) return;
  if (checking_) return;
  checking_ = true;
  // Clears checking_ on every way out of the function, early or by exception; a flag left set
  // would block all later checks.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{checking_};

  // Its own list: held while the check runs, which no nested check refills (checking_).
  std::vector<ActivityItem>& rows = check_rows_;
  ActivityData::AllActivitiesOpenTimeCfg(ActivityData::activityType::CommonAct, rows);
  if (rows.empty()) {
    // No common activity today: nothing for the icon to follow. The stored current activity stays.
    ChangeActivityIcon();
    StopCountDown();
    SetIconText("", countdown_is_start_);
  } else {
    const ActivityItem& first = rows.front();
    // This call also stores the row as the current activity. It must precede the countdown calls
    // below, which read the stored activity and are not given the row.
    const ActivityData::CurActivityShow show = ActivityData::getCurActivityShow(first);
    // Read once before the branches start or stop anything, so they decide by the timer as the
    // check found it.
    const bool timer = IsCountDownRunning();
    if (show.changed) {
      DealWithActivityChange(first, show.state, show.seconds);
    } else if (show.state == 1) {
      // A start countdown may still run when its activity opens. ShowCountDown(false) then leaves
      // it alone; its next tick past the start finds no seconds and stops it, and a later check
      // starts the closing countdown.
      if (timer) {
        ChangeActivityIcon(first.type);
        ChangeActivityIconOpenTxt(show.seconds);
      }
      if (show.seconds) ShowCountDown(false);
    } else if (show.seconds) {
      // An activity can come within countdown range without counting as changed, since the
      // comparison looks at open_time alone. The icon and timer are therefore started here, and
      // once the timer runs, later checks leave both as they are.
      if (!timer) {
        ChangeActivityIcon(first.type);
        ShowCountDown(true);
      }
    } else if (timer) {
      ChangeActivityIcon();
      ShowIconCountDown(true);
    }
  }
  CheckSpecialIcons();
  UpdateOpenRemind();
}

void ActivityCtrl::UpdateOpenRemind() {
  if (!ViewManager::Instance || !open_remind_view_) return;
  // The list is tested as well as the countdown because an empty list leaves the previous current
  // activity stored, and getCountDown could still answer for it. The window is opened or closed
  // only when its state differs from the wanted one.
  const bool coming = !check_rows_.empty() && ActivityData::getCountDown().has_value() &&
                      ViewManager::Instance->CanShowUi(ViewName::ActOpenRemind).allowed;
  const bool open = ViewManager::Instance->IsOpen(ViewName::ActOpenRemind);
  if (coming && !open) ViewManager::Instance->Open(ViewName::ActOpenRemind);
  else if (!coming && open) ViewManager::Instance->Close(ViewName::ActOpenRemind);
}

// Chooses between three displays: running, coming soon, and nothing to show. In the running state
// the two calls split on seconds: without them ChangeActivityIconOpenTxt writes the open text and
// stops the timer, with them it returns at once and ShowCountDown(false) takes over. The last
// branch resets the image, and ShowIconCountDown(true) empties the text and stops the timer when
// no start is near.
void ActivityCtrl::DealWithActivityChange(const ActivityItem& row, int32_t state, std::optional<int32_t> seconds) {
  if (state == 1) {
    ChangeActivityIcon(row.type);
    ChangeActivityIconOpenTxt(seconds);
    if (seconds) ShowCountDown(false);
  } else if (seconds) {
    // A running countdown carries on as it is.
    if (!IsCountDownRunning()) {
      ChangeActivityIcon(row.type);
      ShowCountDown(true);
    }
  } else {
    ChangeActivityIcon();
    ShowIconCountDown(true);
  }
}

void ActivityCtrl::ChangeActivityIcon(std::optional<int32_t> act_id) {
  if (MainUiIcon* icon = DailyIcon()) icon->SetIconPath(IconPath(GetActivityIcon(act_id)));
  const bool show = act_id.has_value();
  if (show == mainui_act_icon_show) return;
  // Set before the flush, because the function-opening check for the icon reads this flag through
  // IsShowActivityIcon while the HUD lays out its icons.
  mainui_act_icon_show = show;
  // The HUD re-lays its icons, which shows or hides the daily activity icon.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

// Id 3 gives "56"; no id, or an id missing from the table such as 2, gives kResetIcon.
std::string ActivityCtrl::GetActivityIcon(std::optional<int32_t> act_id) {
  static const std::unordered_map<int32_t, const char*> kImages = {
      {1, "54"},   {3, "56"},   {4, "53"},   {7, "21"},   {9, "259"},  {10, "55"},  {11, "293"}, {12, "60"},
      {13, "70"},  {14, "82"},  {15, "169"}, {16, "110"}, {17, "122"}, {18, "126"}, {19, "121"}, {20, "290"},
      {21, "291"}, {23, "168"}, {24, "166"}, {25, "173"}, {26, "232"}, {27, "233"},
  };
  if (!act_id) return kResetIcon;
  auto it = kImages.find(*act_id);
  return it == kImages.end() ? kResetIcon : it->second;
}

void ActivityCtrl::ShowCountDown(bool is_start) {
  if (IsCountDownRunning() || !GlobalTimerQuest::Instance) return;
  countdown_is_start_ = is_start;
  // The quest is stored before the first draw, so a draw that finds no seconds left can already
  // stop it through StopCountDown. Drawing here also puts the text up without waiting for a tick.
  countdown_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this, is_start] { ShowIconCountDown(is_start); }, kCountdownInterval));
  ShowIconCountDown(is_start);
}

void ActivityCtrl::ChangeActivityIconOpenTxt(std::optional<int32_t> seconds) {
  if (seconds) return;
  if (MainUiIcon* icon = DailyIcon())
    icon->SetTimeTxt(Txt("ActivityNew", "openTips"), kTimeTxtX, kTimeTxtY, Rgb(COLOR3B.COLOR_1CF21C), kTimeTxtSize);
  StopCountDown();
}

void ActivityCtrl::ShowIconCountDown(bool is_start) {
  // Both sources give nothing once their moment has passed, which is how the timer ends itself.
  // With a start at 72000 s of the day, a tick at 71970 shows 30 s, one at 72000 shows 0 and leads
  // to the recheck below, and one at 72001 stops the timer. The closing countdown has no 0, so it
  // ends by the empty answer alone.
  const std::optional<int32_t> seconds = is_start ? ActivityData::getCountDown() : ActivityData::getActCloseTime();
  if (!seconds) {
    StopCountDown();
    SetIconText("", is_start);
    return;
  }
  const std::string tmpl = Txt("Activity", is_start ? "ActivityBeginStr" : "ActivityEndStr");
  SetIconText(FormatText(tmpl, TimeUtil::FormatSecond(*seconds, 2)), is_start);
  // A start countdown that reached its start runs the check again, unless this redraw is part
  // of a running check (the next tick or check carries on then).
  if (*seconds <= 0 && !checking_) GetActivityRemindNum(RemindName::DailyActivity);
}

void ActivityCtrl::OnSCActivityCallBack(const SCActivityCallBack& msg) {
  if (!tips_view_) return;
  // Stored before the popup is opened or redrawn, since both draw from the id it holds.
  tips_view_->SetData(msg.nIsOpenId);
  // A negative id closes the popup; it does not open for one.
  if (msg.nIsOpenId < 0) {
    if (tips_view_->IsOpen()) tips_view_->Close();
    return;
  }
  // An open popup is shown again with the new activity; a closed one shows it when it opens.
  if (tips_view_->IsOpen()) tips_view_->ShowActivity();
  else if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::AcitivityTipsView);
}

void ActivityCtrl::StopCountDown() { countdown_.Reset(); }

void ActivityCtrl::SetIconText(const std::string& text, bool is_start_colour) {
  MainUiIcon* icon = DailyIcon();
  if (!icon) return;
  const Color3B colour = Rgb(is_start_colour ? COLOR3B.COLOR_FF3934 : COLOR3B.COLOR_1CF21C);
  icon->SetTimeTxt(text, kTimeTxtX, kTimeTxtY, colour, kTimeTxtSize);
}

// Swaps an icon's image only when its activity starts or stops running, using isChangeMainIconList
// to remember which icons carry the running image. With no special rows today, the flagged icons
// get their usual image back and the list is emptied.
void ActivityCtrl::CheckSpecialIcons() {
  const std::vector<ActivityItem> rows = ActivityData::AllActivitiesOpenTimeCfg(ActivityData::activityType::SpecialAct);
  MainuiCtrl* hud = MainuiCtrl::Instance;
  if (rows.empty()) {
    for (const auto& [id, flagged] : isChangeMainIconList) {
      if (!flagged) continue;
      const StdActivityRow* cfg = ActivityData::GetOneTypeActivityCfg(id);
      MainUiIcon* icon = cfg && hud ? hud->GetTop2IconByViewName(cfg->sViewName) : nullptr;
      if (icon && cfg->OldRes) icon->SetIconPath(IconPath(std::to_string(*cfg->OldRes)));
    }
    isChangeMainIconList.clear();
    return;
  }
  for (int32_t id : ActivityData::SpecialActivityId) {
    const bool has_rows = std::any_of(rows.begin(), rows.end(), [id](const ActivityItem& r) { return r.type == id; });
    if (!has_rows) continue;
    const StdActivityRow* cfg = ActivityData::GetOneTypeActivityCfg(id);
    if (!cfg || cfg->sViewName.empty() || !cfg->NewRes || !cfg->OldRes) {
      DebugLog("[ActivityCtrl] special activity ", id, " lacks its icon's view or images; skipped");
      continue;
    }
    MainUiIcon* icon = hud ? hud->GetTop2IconByViewName(cfg->sViewName) : nullptr;
    // Skipping here leaves the flag untouched, so an icon the HUD does not have yet still gets its
    // running image at a later check.
    if (!icon) continue;
    // An activity can have several rows in one day. The running image stays as long as one of them
    // is in its time.
    const bool in_time = std::any_of(rows.begin(), rows.end(), [id](const ActivityItem& r) {
      return r.type == id && ActivityData::GetIsInActivityTime(r);
    });
    // An id seen for the first time is inserted as false, meaning the icon still has its usual
    // image.
    bool& flagged = isChangeMainIconList[id];
    if (in_time && !flagged) {
      flagged = true;
      icon->SetIconPath(IconPath(std::to_string(*cfg->NewRes)));
    } else if (!in_time && flagged) {
      flagged = false;
      icon->SetIconPath(IconPath(std::to_string(*cfg->OldRes)));
    }
  }
}

MainUiIcon* ActivityCtrl::DailyIcon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetDailyActivityIcon() : nullptr; }
