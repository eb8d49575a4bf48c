#pragma once
// ActivityCtrl: the controller of the daily activities. It makes the model and the three
// activity windows, shows the activity tips popup when the server says an activity has opened,
// counts the red dot RemindName.DailyActivity, and keeps the HUD's daily activity icon in step
// with the day's schedule: which activity's image it shows, whether the HUD shows it at all, and
// the text under it (the open text, a red countdown to the start, a green one to the end). It
// also gives the HUD icons of special activities their other image while they run.
//
// The HUD check runs when the main role's information arrives, at every recount of the red dot
// (the reminder manager recounts it at least every 15 s) and from a countdown redraw that reached
// 0; it is never re-entered. Between checks the icon's countdown timer redraws its text each
// second.
//
// Its second half (activity_ctrl_guide.cpp) takes the in-activity messages: progress reports go
// to the model's guides, leaving an activity clears the tracker's panes, giving up or finishing
// the escort clears the escort's panes, and the server's call back to the escort car walks the
// role there. The walk waits 0.3 s; a later call within that time replaces the waiting one, so
// the role makes one walk, to the last place asked.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/activity/activity_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/timer_quest.h"

class ActivityView;
class ActivityOpenRemindView;
class AcitivityTipsView;
class MainUiIcon;
struct SCActivityCallBack;
struct SCParticipateActivity;
struct SCRefreActivityData;
struct SCExitActivity;
struct SCMoveToEsCarNear;
struct SCQuitEscortResultPost;

namespace RemindName {
inline constexpr const char* DailyActivity = "DailyActivity";
}  // namespace RemindName
namespace RemindGroupName {
// The remind group of the HUD's daily activity icon (its icon row names it).
inline constexpr const char* ActivityGroup = "ActivityGroup";
}  // namespace RemindGroupName

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl> {
 public:
  // The red dot's periodic recount; the icon changes state only when the check runs.
  static constexpr double kRemindPeriod = 15;
  // Below this the server's clock has not arrived yet.
  static constexpr double kMinServerTime = 10000;
  static constexpr double kCountdownInterval = 1;
  // The icon text: its place under the icon and its size.
  static constexpr float kTimeTxtX = 30;
  static constexpr float kTimeTxtY = -5;
  static constexpr float kTimeTxtSize = 15;
  static constexpr const char* kResetIcon = "43";

  ActivityCtrl();
  ~ActivityCtrl() override;

  ActivityData* GetData() const { return data_.get(); }
  AcitivityTipsView* GetTipsView() const { return tips_view_.get(); }

  // The count of RemindName.DailyActivity: 1 while a common activity listed today without
  // isNotShowOpenInfo is open now. Runs the HUD check on every call.
  int GetActivityRemindNum(const std::string& remind_name = RemindName::DailyActivity);
  // The HUD check.
  void CheckActivityChange();
  // The part of the check that runs when the current activity changed.
  void DealWithActivityChange(const ActivityItem& row, int32_t state, std::optional<int32_t> seconds);
  // Whether the HUD's daily activity icon should show (the function-opening gate's answer for
  // ViewName.Activity).
  bool IsShowActivityIcon() const { return mainui_act_icon_show; }
  // The icon's image for the activity (none: the plain image) and the icon flag; a change of the
  // flag re-lays the HUD's icons.
  void ChangeActivityIcon(std::optional<int32_t> act_id = std::nullopt);
  // The image number of the activity's icon, as text.
  static std::string GetActivityIcon(std::optional<int32_t> act_id);
  // Starts the icon countdown timer in the mode (start: to the start of the current activity;
  // else to its end) unless one runs, which keeps its own mode.
  void ShowCountDown(bool is_start);
  // Without seconds: the open text, and the countdown timer stops.
  void ChangeActivityIconOpenTxt(std::optional<int32_t> seconds);
  // Redraws the icon text once in the mode.
  void ShowIconCountDown(bool is_start);
  void OnSCActivityCallBack(const SCActivityCallBack& msg);

  // ---- the in-activity guide
  static constexpr double kEscortMoveDelay = 0.3;
  static constexpr int kEscortMoveRange = 3;
  // The NPC of the escort's day task: arriving at the car clicks that task.
  static constexpr int kEscortNpcId = 82;
  static constexpr const char* kEscortGuide = "act_ya_song";

  static void ExitActivity(int32_t act_id);
  static void SentQuitEscortReq();
  static void SentContinueEscortReq();
  // Empties the right pane and the bottom strip, each only while it shows the escort's guide.
  void ClearEscortGuide();
  bool IsEscortMovePending() const { return escort_move_.pending(); }
  void OnSCParticipateActivity(const SCParticipateActivity& msg);
  void OnSCRefreActivityData(const SCRefreActivityData& msg);
  void OnSCExitActivity(const SCExitActivity& msg);
  void OnSCMoveToEsCarNear(const SCMoveToEsCarNear& msg);
  void OnSCQuitEscortResultPost(const SCQuitEscortResultPost& msg);

  bool IsCountDownRunning() const { return countdown_.pending(); }

  bool mainui_act_icon_show = false;
  // Special activity id -> its HUD icon carries the running image.
  std::map<int32_t, bool> isChangeMainIconList;

 private:
  void StopCountDown();
  void SetIconText(const std::string& text, bool is_start_colour);
  void CheckSpecialIcons();
  // Opens the activity-opening reminder while an activity of today starts within the icon's
  // countdown and the gate allows it (not inside a dungeon); closes it otherwise.
  void UpdateOpenRemind();
  static MainUiIcon* DailyIcon();
  void RegisterGuide();
  // The arrival at the escort car: the day task of the escort NPC is clicked.
  static void ClickEscortTask();

  std::unique_ptr<ActivityData> data_;
  std::unique_ptr<ActivityView> activity_view_;
  std::unique_ptr<ActivityOpenRemindView> open_remind_view_;
  std::unique_ptr<AcitivityTipsView> tips_view_;
  ScopedQuest countdown_;
  ScopedQuest escort_move_;
  bool countdown_is_start_ = true;
  bool checking_ = false;
  // The common list of the last remind count and of the last change check, refilled in place by
  // the checks that run every few seconds.
  std::vector<ActivityItem> remind_rows_;
  std::vector<ActivityItem> check_rows_;
  FunOpenCheck fun_open_check_{ViewName::Activity, [this] { return IsShowActivityIcon(); }};
};
