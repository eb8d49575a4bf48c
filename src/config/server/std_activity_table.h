#pragma once
// The daily activity schedule (activity/StdActivityCfg) and the settings of two in-scene activity
// panels (activity/ActivityPanelCfg). StdActivityCfg is keyed by activity id; the id decides the
// tab: below 9000 a common activity, 9000 to 9999 an activity dungeon, 10000 up a special one.
// Each row gives its requirement, rules text, rewards, join command and its open windows by
// weekday, by open-server day and by merged-server day.
//
// The lookups below are what the daily activity model builds on: a row's listing for the day,
// a tab's list with each window's times, the list's order, the texts, the red dot, the HUD
// icon's state and the join command. They take the table and the moment (ActivityClock) as
// inputs and keep nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;
class TimeService;

namespace server_path {
inline constexpr std::string_view kStdActivityCfg = "activity/StdActivityCfg";
inline constexpr std::string_view kActivityPanelCfg = "activity/ActivityPanelCfg";
}  // namespace server_path

// The activities that have an in-activity guide; each number is the id of the activity's row.
namespace DAILY_ACTIVITY_TYPE {
enum : int32_t {
  BI_GUAN = 1,
  JU_MO = 3,
  YA_SONG = 4,  // the escort run
  SHUANG_BEI = 5,
  MO_BAI = 6,  // worship
  WULIN_ZHENG_BA = 7,
  YUAN_BAO = 9,
  ZHEN_YING = 10,  // the camp battle
  WANG_CHENG = 11,
  HANG_HUI = 12,
  GONG_CHENG = 13,
};
}  // namespace DAILY_ACTIVITY_TYPE

// The three tabs (ActivityData.activityType).
namespace activityType {
enum : int32_t { CommonAct = 1, CommonFuben = 2, SpecialAct = 3 };
}  // namespace activityType

// The special activities whose HUD icon changes its image while they run
// (ActivityData.SpecialActivityId).
inline constexpr int32_t kSpecialActivityIds[] = {10001};

// The tab of an activity id.
int32_t ActivityTypeOfId(int32_t id);

// A window: four whole decimal texts {start hour, start minute, end hour, end minute}, as
// {"20", "30", "21", "00"}; "24", "00" ends at midnight.
using ActivityWindow = std::vector<std::string>;
using ActivityWindows = std::vector<ActivityWindow>;
struct ActivityOpenTime {
  KeyedRows<int32_t, ActivityWindows> weekTime;     // 0 every day, 1..7 Monday..Sunday
  KeyedRows<int32_t, ActivityWindows> openTime;     // day since the server opened (1: the opening day)
  KeyedRows<int32_t, ActivityWindows> combineTime;  // day since the merge (1: the merge day)
  FIELDS(weekTime, openTime, combineTime)
};

struct StdActivityRow {
  int32_t id = 0;
  std::string name;
  std::string timeDesc;  // the first window, colon-joined
  std::string ruleDesc;  // detail text of the activity window (markup)
  std::optional<int32_t> limitLevel;
  std::optional<int32_t> limitCircle;
  std::string Delivery;  // the join command (ParseActivityDelivery)
  bool isShowCloseTime = false;    // while open, the HUD icon counts down to the end
  bool isNotShowOpenInfo = false;  // no open state on the HUD icon and no red dot
  AwardList awardIcons;
  std::optional<ActivityOpenTime> tOpenTime;  // a row without it is never listed
  std::optional<int32_t> isShowAll;           // above 0: listed every day by its weekly windows
  std::optional<std::vector<int32_t>> OpenServerDay;     // {first, last}; last -1: no end
  std::optional<std::vector<int32_t>> CombineServerDay;  // {first, last}; last -1: no end
  std::optional<int32_t> limitOpenServerDay;             // not listed before this open-server day
  // Read by the in-activity guide panels of some DAILY_ACTIVITY_TYPE kinds.
  std::optional<int32_t> second;    // BI_GUAN: period of the HUD reward bar, seconds
  std::optional<int32_t> interval;  // MO_BAI: the same
  AwardList awardsMasterTitle;      // WULIN_ZHENG_BA: winner rewards, titles first
  AwardList awardsMaster;
  AwardList awardsSignUp;              // WULIN_ZHENG_BA: participation rewards
  std::string activityCfg;             // ZHEN_YING, WANG_CHENG, GONG_CHENG: rules of the tips button
  KeyedRows<int32_t, AwardList> awards;  // HANG_HUI: rewards by the reported level
  // Special activities.
  std::string sViewName;        // view name of the HUD icon to restyle
  std::optional<int32_t> NewRes;  // "icon_<n>" while the activity runs
  std::optional<int32_t> OldRes;  // "icon_<n>" otherwise
  std::string ViewName;
  FIELDS(id, name, timeDesc, ruleDesc, limitLevel, limitCircle, Delivery, isShowCloseTime, isNotShowOpenInfo,
         awardIcons, tOpenTime, isShowAll, OpenServerDay, CombineServerDay, limitOpenServerDay, second, interval,
         awardsMasterTitle, awardsMaster, awardsSignUp, activityCfg, awards, sViewName, NewRes, OldRes, ViewName)
};
using StdActivityTable = KeyedRows<int32_t, StdActivityRow>;  // by activity id

// A price in one currency. `type` counts in the currency numbering (MoneyType: 3 is Yuanbao), not
// in the award-type numbering of award and consume lists, where 3 would be bound coin.
struct MoneyPrice {
  int32_t type = 0;  // MoneyType
  int32_t count = 0;
  FIELDS(type, count)
};

// One in-scene activity panel. No client feature reads it.
struct ActivityPanelRow {
  int32_t Id = 0;
  std::string DescriptionStr;
  int32_t LeftTime = 0;
  MoneyPrice Consume;  // the yuanbao price of the doubled reward
  std::optional<int32_t> MaxFreeBottle;
  std::vector<int32_t> ButtonParam;
  std::vector<std::string> ButtonInfo;
  FIELDS(Id, DescriptionStr, LeftTime, Consume, MaxFreeBottle, ButtonParam, ButtonInfo)
};
using ActivityPanelTable = KeyedRows<int32_t, ActivityPanelRow>;

// The loaded globals; null until their module has loaded.
extern TableGlobal<StdActivityTable> StdActivityCfg;
extern TableGlobal<ActivityPanelTable> ActivityPanel;

// ---- the moment

// What the schedule reads of one moment.
struct ActivityClock {
  int32_t open_server_day = 0;  // from 1 (OtherData:GetOpenServerDays)
  int32_t combine_day = 0;      // from 1; 0 while the server was never merged
  int32_t weekday = 1;          // 1 Monday .. 7 Sunday
  int32_t now = 0;              // seconds since the start of the day
};
// The calendar fields of `server_unix` in the server's zone. The schedule's weekdays and times of
// day are those of the server's calendar (the time service's zone), so every device sees the
// activities open at the same moment whatever its own zone.
ActivityClock ActivityClockAt(const TimeService& time, double server_unix, int32_t open_server_day,
                              int32_t combine_day);

// ---- listing and the tab's list

// A row's listing for the day: the windows it shows and whether it is open today.
struct ActivityListing {
  const ActivityWindows* windows = nullptr;
  bool open_today = false;
};
// Nothing when the row is not listed today.
std::optional<ActivityListing> ActivityListingToday(const StdActivityRow& row, const ActivityClock& clock);

// Seconds of the day of an hour and a minute: (h * 60 + m) * 60, the hour counting as 24 when
// either is negative.
int32_t ActivityDaySeconds(int32_t hour, int32_t minute);

// One window of a listed row.
struct ActivityItem {
  int32_t type = 0;      // the activity id
  std::string time_str;  // "20:30-21:00": the four texts as they stand
  std::optional<int32_t> limitLevel;
  std::optional<int32_t> limitCircle;
  std::optional<std::vector<int32_t>> OpenServerDay;
  std::optional<std::vector<int32_t>> CombineServerDay;
  bool isShowCloseTime = false;
  bool bOpenToday = false;
  bool isNotShowOpenInfo = false;
  int32_t open_time = 0;  // seconds of the day
  int32_t end_time = 0;
  // Set by SortActivityList at the moment it sorts: 1 while open_time <= now < end_time, 1 when
  // end_time < now, 1 when bOpenToday; else 0.
  int32_t is_open = 0;
  int32_t is_over = 0;
  int32_t is_open_today = 0;

  bool IsOpen(int32_t now) const { return open_time <= now && now < end_time; }
  bool IsOver(int32_t now) const { return end_time < now; }
  bool InTime(int32_t now) const { return open_time <= now && now <= end_time; }
};

// The tab's list: one item per window of every row of that tab listed today, sorted.
std::vector<ActivityItem> ActivityTabList(const StdActivityTable& t, int32_t type, const ActivityClock& clock);
// The same into `items`, replacing what it held.
void ActivityTabList(const StdActivityTable& t, int32_t type, const ActivityClock& clock, std::vector<ActivityItem>& items);
// Fills is_open, is_over and is_open_today for `now` and sorts a list for display: open today first; then open now, the latest start first; then not
// over, the earliest start first; then over, the earliest start first. Items equal on all of
// these keep their order (rows by id, windows in order), so every run shows the same list.
void SortActivityList(std::vector<ActivityItem>& items, int32_t now);

// ---- what the list, the red dot and the HUD icon show

// Entry of Language.ActiveDegree.OpenStatus: 1 open, 3 over, 2 otherwise (not open today
// included).
int32_t ActivityStateIndex(const ActivityItem& item, int32_t now);
std::string ActivityStateText(const ActivityItem& item, int32_t now);
// The requirement shown (not enforced): the rebirth count, both, or the level; "" for none.
std::string ActivityRequirementText(const ActivityItem& item);

// RemindName.DailyActivity: 1 while an item of the common list is open today and open now and
// its row shows open info.
int32_t DailyActivityRemindNum(const std::vector<ActivityItem>& common_list, int32_t now);

// The HUD icon's state from the first item of the sorted common list.
struct ActivityIconState {
  bool open = false;       // open today and open now
  bool show_open = false;  // the icon shows the open state (not for isNotShowOpenInfo)
  std::optional<int32_t> close_countdown;  // seconds to the end, with isShowCloseTime
  std::optional<int32_t> start_countdown;  // seconds to a start today within 300 s
};
ActivityIconState ActivityIconStateOf(const ActivityItem& first, int32_t now);
inline constexpr int32_t kActivityStartCountdown = 300;

// A special activity's HUD image number: NewRes while one of its items has start <= now <= end,
// OldRes otherwise; nothing when the row gives none.
std::optional<int32_t> SpecialActivityRes(const StdActivityRow& row, const std::vector<ActivityItem>& items,
                                          int32_t now);

// ---- the join command

struct ActivityDelivery {
  enum class Form { OpenView, MoveTo, ActivityMove, EnterFuben, JumpFunc };
  Form form = Form::OpenView;
  // OpenView: open-link id [, parameter]; MoveTo: NPC id, scene id; ActivityMove: its two
  // numbers; EnterFuben: dungeon id.
  std::vector<int32_t> numbers;
  std::string func;  // JumpFunc: the name of a client join operation
};
// Nothing for a text that starts with no known prefix, lacks a parameter its form needs or holds a
// number that is not a whole decimal number (the last two with a developer log line).
std::optional<ActivityDelivery> ParseActivityDelivery(std::string_view text);

void RegisterStdActivityTables(ModuleRegistry& registry);
