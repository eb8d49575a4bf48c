// ActivityData, the schedule half: today's rows, their order, the current activity and its
// countdowns, and the join commands.
#include "game/activity/activity_data.h"

#include <charconv>
#include <unordered_map>

#include "base/log.h"
#include "base/strings.h"
#include "config/tables/client_tables.h"
#include "config/tables/open_link_table.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace {

struct JumpFunc {
  uint64_t id = 0;  // the registration's, so that a replaced one leaves its successor alone
  std::function<void()> fn;
};
// A function-local static is built at first use, so a registration made during static
// initialisation finds the map ready.
std::unordered_map<std::string, JumpFunc>& JumpFuncs() {
  static std::unordered_map<std::string, JumpFunc> funcs;
  return funcs;
}

// If one owner registers a name as id 1 and another replaces it as id 2, the end of the first
// registration finds id 2 under the name and leaves it there.
void DropJumpFunc(const std::string& name, uint64_t id) {
  auto it = JumpFuncs().find(name);
  if (it != JumpFuncs().end() && it->second.id == id) JumpFuncs().erase(it);
}

// The whole text must be a number that fits: "20" is read, while "", " 20", "20a" and an
// overflowing value fail.
bool ReadDecimal(std::string_view s, int32_t& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

ActivityData::ActivityData() : Singleton(this, "[ActivityData]:Attempt to create singleton twice!") {}

void ActivityData::LogMissingOnce(const std::string& what, std::string_view text) {
  // The key is the description of what is missing, not the command, so two commands that name the
  // same absent link give one log line.
  if (!missing_logged_.insert(what).second) return;
  ErrorLog("[ActivityData] join command \"", text, "\": ", what);
}

const OpenLinkRow* ActivityData::ResolveOpenLink(int32_t link_id, std::string_view text) {
  std::shared_ptr<const OpenLinkConfig> links = GetOpenLinkConfig();
  const OpenLinkRow* link = links ? GetOpenLinkCfg(*links, link_id) : nullptr;
  if (!link) LogMissingOnce("no open link " + std::to_string(link_id), text);
  return link;
}

// Without OtherData both day counts are 0, and without TimeService a fixed clock is returned, so
// callers need no test of their own.
ActivityClock ActivityData::NowClock() {
  const int32_t open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int32_t combine_day = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  if (!TimeService::Instance) return ActivityClock{open_day, combine_day, 1, 0};
  return ActivityClockAt(*TimeService::Instance, TimeCtrl::GetServerTime(), open_day, combine_day);
}

// The result points into the config table and is not owned by the caller. It is null when the
// table is not loaded or has no such id.
const StdActivityRow* ActivityData::GetOneTypeActivityCfg(int32_t id) {
  if (!StdActivityCfg) return nullptr;
  auto it = StdActivityCfg->find(id);
  return it == StdActivityCfg->end() ? nullptr : &it->second;
}

const AwardList* ActivityData::GetOneTypeActivityAwardCfg(int32_t id) {
  const StdActivityRow* row = GetOneTypeActivityCfg(id);
  return row ? &row->awardIcons : nullptr;
}

std::vector<ActivityItem> ActivityData::AllActivitiesOpenTimeCfg(int32_t kind) {
  if (!StdActivityCfg) return {};
  return ActivityTabList(*StdActivityCfg, kind, NowClock());
}

// Refills the caller's vector, which lets checks that run often reuse its storage. Without a
// config the rows are cleared, so none of the previous call remain.
void ActivityData::AllActivitiesOpenTimeCfg(int32_t kind, std::vector<ActivityItem>& rows) {
  if (!StdActivityCfg) {
    rows.clear();
    return;
  }
  ActivityTabList(*StdActivityCfg, kind, NowClock(), rows);
}

ActivityListing ActivityData::IsTodayOpenFunc(const StdActivityRow& cfg) {
  return ActivityListingToday(cfg, NowClock()).value_or(ActivityListing{});
}

// Derives the times from the row's text before sorting: "20:00-20:30" gives an open_time of 72000
// and an end_time of 73800. A row without a dash keeps the times it already has.
void ActivityData::SortActivityList(std::vector<ActivityItem>& rows) {
  for (ActivityItem& row : rows) {
    const size_t dash = row.time_str.find('-');
    if (dash == std::string::npos) continue;
    row.open_time = GetDayTimeByStr(std::string_view(row.time_str).substr(0, dash));
    row.end_time = GetDayTimeByStr(std::string_view(row.time_str).substr(dash + 1));
  }
  ::SortActivityList(rows, NowClock().now);
}

// Gives seconds since midnight, the unit that NowClock().now is compared in. "24:00" becomes
// 86400, so an end at midnight still lies after that day's start. Missing or malformed text gives
// 0.
int32_t ActivityData::GetDayTimeByStr(std::optional<std::string_view> text) {
  if (!text) return 0;
  const size_t colon = text->find(':');
  int32_t hour = 0, minute = 0;
  if (colon == std::string_view::npos || !ReadDecimal(text->substr(0, colon), hour) ||
      !ReadDecimal(text->substr(colon + 1), minute)) {
    DebugLog("[ActivityData] \"", *text, "\" is not a time hh:mm; read as 0");
    return 0;
  }
  return (hour * 60 + minute) * 60;
}

bool ActivityData::GetIsInActivityTime(const ActivityItem& row) { return row.InTime(NowClock().now); }

ActivityData::CurActivityShow ActivityData::getCurActivityShow(const ActivityItem& row) {
  CurActivityShow show;
  // Another activity starting at the same second is the same moment for the icon: unchanged.
  show.changed = !_curActStateCfg || _curActStateCfg->open_time != row.open_time;
  // Replaced after the comparison above, which needs the old row, and before the countdowns below,
  // which read this stored copy instead of the parameter.
  _curActStateCfg = row;
  if (row.is_open == 1 && row.is_open_today == 1) {
    if (row.isShowCloseTime) show.seconds = getActCloseTime();
    show.state = row.isNotShowOpenInfo ? 0 : 1;
  } else {
    show.seconds = getCountDown();
    show.state = 0;
  }
  return show;
}

std::optional<int32_t> ActivityData::getCountDown() {
  if (!_curActStateCfg || _curActStateCfg->is_open_today != 1) return std::nullopt;
  const int32_t d = _curActStateCfg->open_time - NowClock().now;
  // Both bounds count as inside. The value 0 at the very second of the start is what makes
  // ShowIconCountDown run the check again.
  if (d < 0 || d > kStartCountdown) return std::nullopt;
  return d;
}

std::optional<int32_t> ActivityData::getActCloseTime() {
  if (!_curActStateCfg || _curActStateCfg->is_open_today != 1) return std::nullopt;
  const int32_t d = _curActStateCfg->end_time - NowClock().now;
  // Unlike the start countdown, 0 is already over: with an end at 73800, 73799 gives 1 and 73800
  // gives nothing.
  if (d <= 0) return std::nullopt;
  return d;
}

void ActivityData::JoinJump(std::string_view text) {
  // The branches index numbers without checking its size, so they rely on the parser to return a
  // form only together with the numbers it needs.
  std::optional<ActivityDelivery> d = ParseActivityDelivery(text);
  if (!d) return;
  using Form = ActivityDelivery::Form;
  switch (d->form) {
    case Form::OpenView: {
      const OpenLinkRow* link = ResolveOpenLink(d->numbers[0], text);
      if (!link || !ViewManager::Instance) return;
      ViewManager::Instance->Open(link->view_name, link->view_index);
      // The second number is optional. It is flushed after the opening, so that it reaches the
      // window just opened.
      if (d->numbers.size() > 1)
        ViewManager::Instance->FlushView(link->view_name, link->view_index, "param", ViewValue::List({d->numbers[1]}));
      return;
    }
    case Form::MoveTo:
      // Set before the flight so that an arrival action left by an earlier move, such as the
      // escort walk's OtherOpt, does not apply to this one.
      MoveCache::end_type = MoveEndType::Normal;
      MapCtrl::FlyTo(TelePort::enTpToNpcAtSameScene, d->numbers[0], d->numbers[1]);
      return;
    case Form::ActivityMove:
      MoveCache::end_type = MoveEndType::Normal;
      MapCtrl::FlyTo(TelePort::enActivityTransmit, d->numbers[0], d->numbers[1]);
      return;
    case Form::EnterFuben: FubenCtrl::EnterFubenReq(d->numbers[0]); return;
    case Form::JumpFunc: {
      auto it = JumpFuncs().find(d->func);
      if (it == JumpFuncs().end()) {
        LogMissingOnce("no join operation \"" + d->func + "\" is registered", text);
        return;
      }
      // A copy: the operation may register or drop join operations.
      std::function<void()> fn = it->second.fn;
      fn();
      return;
    }
  }
}

// Differs from JoinJump in two ways: a registered join operation is ignored, and a window's
// parameter is flushed at index 0 instead of the link's index. Moves and dungeon entries are
// handed on to JoinJump, which parses the text again.
void ActivityData::TipsJoinJump(std::string_view text) {
  std::optional<ActivityDelivery> d = ParseActivityDelivery(text);
  if (!d || d->form == ActivityDelivery::Form::JumpFunc) return;
  if (d->form != ActivityDelivery::Form::OpenView) {
    JoinJump(text);
    return;
  }
  const OpenLinkRow* link = ResolveOpenLink(d->numbers[0], text);
  if (!link || !ViewManager::Instance) return;
  ViewManager::Instance->Open(link->view_name, link->view_index);
  if (d->numbers.size() > 1)
    ViewManager::Instance->FlushView(link->view_name, 0, "param", ViewValue::List({d->numbers[1]}));
}

// The returned object owns the registration, so the caller must keep it: discarding it removes the
// operation at once. Registering a name again replaces the earlier function. Ids start at 1, which
// leaves 0 to mean that nothing is held.
ActivityData::JumpFuncRegistration ActivityData::RegisterJumpFunc(std::string name, std::function<void()> fn) {
  if (name.empty() || !fn) return {};
  static uint64_t next_id = 0;
  const uint64_t id = ++next_id;
  JumpFuncs()[name] = JumpFunc{id, std::move(fn)};
  return JumpFuncRegistration(std::move(name), id);
}

ActivityData::JumpFuncRegistration& ActivityData::JumpFuncRegistration::operator=(JumpFuncRegistration&& o) noexcept {
  if (this != &o) {
    // The entry held so far is dropped before the other one is taken over. The source is left with
    // id 0, so its destructor removes nothing.
    if (id_) DropJumpFunc(name_, id_);
    name_ = std::exchange(o.name_, {});
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

ActivityData::JumpFuncRegistration::~JumpFuncRegistration() {
  if (id_) DropJumpFunc(name_, id_);
}
