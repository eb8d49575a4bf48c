#pragma once
// ActivityData: the model of the daily activities. Two halves of one class:
// - the schedule (activity_data.cpp): today's time windows of one activity kind from
//   StdActivityCfg, which of them are open now, their display order, the current activity the
//   HUD icon follows and its countdowns, and the join commands that activity rows, tips and pages
//   carry. The static functions wrap the table's lookups (config/server/std_activity_table.h)
//   with the moment of the server's clock; nothing is evaluated twice.
// - the in-activity guide (activity_data_guide.cpp): the activities the role takes part in now,
//   and the camp battle's death countdown.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/std_activity_table.h"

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

  bool IsOnActivity(int act_id) const { return guide_.count(act_id) > 0; }
  void SetActivityGuide(int act_id, bool on);
  // The camp battle's death screen: a centred countdown, and the back-home revive 3 s later.
  static void ShowZhenyingFuhuoCountdown();

 private:
  std::set<int> guide_;
};
