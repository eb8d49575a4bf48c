#pragma once
// ActivityData: the model of the daily activities. Two halves of one class:
// - the schedule (activity_data.cpp): today's time windows of one activity kind from
//   StdActivityCfg, which of them are open now, their display order, the current activity the
//   HUD icon follows and its countdowns, and the join commands that activity rows, tips and pages
//   carry. The static functions wrap the table's lookups (config/server/std_activity_table.h)
//   with the moment of the server's clock; nothing is evaluated twice.
// - the in-activity guide (activity_data_guide.cpp, the panes in activity_data_guide_panes.cpp):
//   the activities the role takes part in now, their progress shown as guide panes in the HUD
//   task tracker (left pane in place of the task list, right pane, bottom strip of buttons), the
//   leave and give-up confirmation, and the camp battle's death countdown.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/random.h"
#include "base/singleton.h"
#include "config/server/std_activity_table.h"
#include "protocol/activity_msg.h"
#include "runtime/view/view_value.h"

struct OpenLinkRow;

class Alert;

class ActivityData : public Singleton<ActivityData> {
 public:
  // The activity kinds (the tabs), from the id alone: below 9000, 9000 to 9999, 10000 and up.
  struct activityType {
    static constexpr int32_t CommonAct = ::activityType::CommonAct;
    static constexpr int32_t CommonFuben = ::activityType::CommonFuben;
    static constexpr int32_t SpecialAct = ::activityType::SpecialAct;
  };
  // The special activities whose HUD icon changes image while they run.
  static constexpr std::span<const int32_t> SpecialActivityId{kSpecialActivityIds};
  // A start countdown covers the last 300 s before the start.
  static constexpr int32_t kStartCountdown = kActivityStartCountdown;

  // The camp battle's countdown overlay key and its seconds; the back-home revive goes out after
  // kReviveDelay.
  static constexpr const char* kZhenyingMiddle = "zhenying_middle";
  static constexpr int kCountdownSeconds = 5;
  static constexpr double kReviveDelay = 3;
  // The overlay's digit images: the scene folder's "zdl_y_0" .. "zdl_y_9".
  static constexpr const char* kFuhuoDigits = "res/xui/f_scene/zdl_y_";

  ActivityData();
  ~ActivityData();
  ActivityData(const ActivityData&) = delete;
  ActivityData& operator=(const ActivityData&) = delete;

  // ---- the schedule ----

  // The moment the schedule reads: the server's Unix time in the server's zone (time of day,
  // weekday 1 Monday .. 7 Sunday), with the open-server and merged-server days. The calendar is
  // the server's, not the device's, so every player sees an activity open at the same moment.
  static ActivityClock NowClock();

  // The activity's row; null for an id without one (or before the table loaded).
  static const StdActivityRow* GetOneTypeActivityCfg(int32_t id);
  // The row's own award records in table order (index 0 the first); null without a row.
  static const AwardList* GetOneTypeActivityAwardCfg(int32_t id);
  // Today's rows of one kind, one per window, sorted; built afresh at every call.
  static std::vector<ActivityItem> AllActivitiesOpenTimeCfg(int32_t kind = activityType::CommonAct);
  // The same into `rows` (empty without the table), for the checks that run every few seconds.
  static void AllActivitiesOpenTimeCfg(int32_t kind, std::vector<ActivityItem>& rows);
  // The open rule for today: the windows to show (null: not listed) and whether it is open today.
  static ActivityListing IsTodayOpenFunc(const StdActivityRow& cfg);
  // Fills open_time and end_time from time_str, is_open, is_over and is_open_today from the
  // clock, and sorts the rows for display.
  static void SortActivityList(std::vector<ActivityItem>& rows);
  // "hh:mm" as seconds since midnight: (h * 60 + m) * 60; an absent text is 0, and so is a text
  // that is not two decimal numbers (with a developer log line).
  static int32_t GetDayTimeByStr(std::optional<std::string_view> text);
  // Whether now lies in the row's window, both ends included.
  static bool GetIsInActivityTime(const ActivityItem& row);

  // What the HUD icon shows of the current activity.
  struct CurActivityShow {
    bool changed = false;  // no row was stored yet, or the stored one starts at another time
    int32_t state = 0;     // 1: open now and showing its open info
    std::optional<int32_t> seconds;  // a close countdown when open, a start countdown otherwise
  };
  // Stores the row as the current activity and tells what its icon shows now.
  static CurActivityShow getCurActivityShow(const ActivityItem& row);
  // Seconds to the start of the current activity, while 0 <= d <= 300 and it is open today.
  static std::optional<int32_t> getCountDown();
  // Seconds to the end of the current activity, while above 0 and it is open today.
  static std::optional<int32_t> getActCloseTime();

  // The current activity row: the one last handed to getCurActivityShow, shared by every caller.
  // It outlives the model and a reconnection; the daily activity controller of a new run of the
  // module controller clears it (ClearCurActivity).
  static inline std::optional<ActivityItem> _curActStateCfg;
  static void ClearCurActivity() { _curActStateCfg.reset(); }

  // Runs a join command of one of five forms and nothing else:
  //   "OpenView,<link>[,<param>]"  opens the link's window and tab; with a param, flushes that
  //                                window and tab with "param" {param}
  //   "moveto,<npc>,<scene>"       teleports to the NPC (MoveCache.end_type Normal first)
  //   "activityMove,<a>,<b>"       the activity teleport with the two numbers
  //   "enterFuben,<dungeon>"       the dungeon entry request
  //   "jumpFunc,<name>"            the join operation registered under the name
  // A text of another form, a missing parameter, a link or name that resolves to nothing: nothing.
  void JoinJump(std::string_view text);
  // The tips popup's join: the same, except that "jumpFunc," runs nothing and the "param" flush of
  // "OpenView," goes to tab 0 of the linked window.
  void TipsJoinJump(std::string_view text);

  // The named join operations of "jumpFunc,": features register theirs by name when they are
  // made; the registration goes with the handle. A later registration of a name replaces it.
  class JumpFuncRegistration {
   public:
    JumpFuncRegistration() = default;
    JumpFuncRegistration(std::string name, uint64_t id) : name_(std::move(name)), id_(id) {}
    JumpFuncRegistration(JumpFuncRegistration&& o) noexcept
        : name_(std::exchange(o.name_, {})), id_(std::exchange(o.id_, 0)) {}
    JumpFuncRegistration& operator=(JumpFuncRegistration&& o) noexcept;
    JumpFuncRegistration(const JumpFuncRegistration&) = delete;
    JumpFuncRegistration& operator=(const JumpFuncRegistration&) = delete;
    ~JumpFuncRegistration();

   private:
    std::string name_;
    uint64_t id_ = 0;
  };
  [[nodiscard]] static JumpFuncRegistration RegisterJumpFunc(std::string name, std::function<void()> fn);

  // ---- the in-activity guide ----

  // The activities with a guide in the task tracker: the guide's name (the pane name the tracker
  // reports) and whether leaving the activity closes the reward bar.
  struct GuideShow {
    int32_t act_id;
    const char* guide_name;
    bool close_reward_bar;
  };
  static const GuideShow* GuideShowOf(int32_t act_id);
  // What the model keeps of an activity the role takes part in: BI_GUAN its summed gains and
  // left time, JU_MO its left time; the others nothing but the record itself.
  struct ActInfo {
    int32_t act_id = 0;
    int64_t total_exp = 0;
    int64_t material = 0;
    std::optional<int64_t> act_left_time;
  };

  // BI_GUAN's fly effects: 1, 2 or 3 by this report's experience, at a random scale, from a point
  // left of and below the screen centre.
  static constexpr int kBiGuanFlyEffect = 918;
  static constexpr int64_t kOneFlyMax = 50000;
  static constexpr int64_t kTwoFliesMax = 100000;
  static constexpr float kFlyScaleMin = 0.9f, kFlyScaleMax = 1.5f;
  static constexpr float kFlyOffsetX = -30, kFlyOffsetY = -195;
  // The colour the left-time lines fill into their first %s.
  static constexpr const char* kTimeColour = "ff2828";

  // Without an id: forgets every activity; with one: that activity's record.
  void InitGuideData(std::optional<int32_t> act_id = std::nullopt);
  bool IsOnActivity(int32_t act_id) const { return act_info.count(act_id) > 0; }
  const ActInfo* GetActInfo(int32_t act_id) const;
  // A progress report: the record first, then the activity's guide. A report without an id is
  // dropped with a developer line.
  void SetActData(const MsgActData& data);
  // The guide data (pane key -> pane record) to the tracker.
  void SetTaskData(int32_t act_id, const ViewValue& guide);
  // Deletes the confirmation dialog (the model's teardown runs it).
  void DeleteCallBack();

  // The help button of a pane: "part_100" at the pane's top right, opening the rules window with
  // the content and the title (by default the activities' common title).
  ViewValue GetCommonTips(const std::string& content, const std::string& title = "") const;
  // The leave button of a bottom strip: the title (by default the common one), and a click that
  // asks with the text (by default the common question) and leaves on Confirm; without confirm
  // a click leaves at once.
  ViewValue GetCommonOutEvent(int32_t act_id, const std::string& title = "", const std::string& alert = "",
                              bool confirm = true);
  // The one confirmation dialog of the leave and give-up buttons: Confirm runs `ok`.
  void OpenConfirm(const std::string& text, std::function<void()> ok);
  Alert* GetConfirm() const { return alert_.get(); }

  // The handlers of the guides, one per activity (activity_data_guide_panes.cpp).
  void OnBiGuan(const MsgActData& data);
  void OnJuMo(const MsgActData& data);
  void OnYaSong(const MsgActData& data);
  void OnMoBai(const MsgActData& data);
  void OnWulinZhengBa(const MsgActData& data);
  void OnYuanBao(const MsgActData& data);
  void OnZhenYing(const MsgActData& data);
  void OnWangCheng(const MsgActData& data);
  void OnHangHui(const MsgActData& data);
  void OnGongCheng(const MsgActData& data);

  // The random source of the fly effects' scales; tests seed it.
  RandomSource& fly_random() { return fly_random_; }

  // The camp battle's death screen: the overlay counting 5 s, and the back-home revive 3 s later
  // whatever happens meanwhile (a role taken out of the battle while dead still gets its revive).
  static void ShowZhenyingFuhuoCountdown();

  std::map<int32_t, ActInfo> act_info;

 private:
  // A table that names a link or a join operation the client does not have is a fault between the
  // tables and the code that an operator must see, once per name while this model lives.
  void LogMissingOnce(const std::string& what, std::string_view text);
  const OpenLinkRow* ResolveOpenLink(int32_t link_id, std::string_view text);

  std::unique_ptr<Alert> alert_;
  std::unordered_set<std::string> missing_logged_;
  RandomSource fly_random_{static_cast<uint64_t>(RandomSource::Shared().Range(1, INT32_MAX))};
};
