/*
 * Turns server time messages into one running clock and the events that follow from it.
 * OnServerTime checks a message, writes it to TimeService and OtherData, then runs the two day
 * checks; Update repeats the midnight check on the frames between messages. day_ and
 * open_server_day_ hold what was last announced, so the message path and the frame path can meet
 * the same day without firing twice.
 */
#include "game/time/time_ctrl.h"

#include <cmath>

#include "base/log.h"
#include "game/common/common_func.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"

namespace {
constexpr double kYear2000 = 946684800;   // 2000-01-01 00:00 UTC
constexpr double kYear2100 = 4102444800;  // 2100-01-01 00:00 UTC
constexpr int kMaxZoneOffset = 14 * 3600;
// A sync that moves the clock by no more than this is drift, not a change.
constexpr double kJumpSeconds = 1.0;

// Why the message cannot be taken, or empty.
std::string RefusalOf(const SCServerTime& msg, double server_unix) {
  // NaN fails both range comparisons, so they alone would let it through; isfinite catches it
  // first.
  if (!std::isfinite(server_unix) || server_unix < kYear2000 || server_unix >= kYear2100)
    return "time " + std::to_string(server_unix) + " outside 2000-2100";
  if (msg.zone_offset > kMaxZoneOffset || msg.zone_offset < -kMaxZoneOffset)
    return "zone offset " + std::to_string(msg.zone_offset) + " s beyond 14 h";
  if (!std::isfinite(msg.mini_time_scale) || msg.mini_time_scale <= 0)
    return "message time unit " + std::to_string(msg.mini_time_scale) + " per second";
  return {};
}
}  // namespace

TimeCtrl::TimeCtrl() : Singleton(this, "[TimeCtrl] Attemp to create a singleton twice !") {
  // The handler is registered only when both the protocol pool and the network object exist; the
  // getters work without it.
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&TimeCtrl::OnServerTime);
  if (Runner::Instance) Runner::Instance->AddRunObj(this, 0);
  // After a restart the clock still runs from the last sync: the day it shows is not new.
  if (TimeService* ts = TimeService::Instance; ts && ts->HasServerTime()) day_ = ts->ServerDayNumber(ts->GetServerTime());
}

TimeCtrl::~TimeCtrl() {
  // The runner was given a plain pointer to this object, so it has to be taken out before the
  // object goes.
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
}

void TimeCtrl::OnServerTime(const SCServerTime& msg) {
  // The millisecond field wins when it is set: 1700000000500 gives 1700000000.5. A 0 there falls
  // back to the whole seconds.
  const double server_unix =
      msg.server_time_ms != 0 ? static_cast<double>(msg.server_time_ms) / 1000 : static_cast<double>(msg.server_time);
  if (std::string why = RefusalOf(msg, server_unix); !why.empty()) {
    ErrorLog("[TimeCtrl] server time refused: ", why);
    return;
  }
  TimeService* ts = TimeService::Instance;
  if (!ts) return;
  const bool had_sync = ts->HasServerTime();
  // Read before SyncServerTime replaces the clock; afterwards the size of the jump could no longer
  // be measured.
  const double expected = ts->GetServerTime();
  // Zone, unit and time all go in before the event and the day checks, so listeners and
  // ServerDayNumber work with the new values.
  ts->SetServerZoneOffset(msg.zone_offset);
  ts->SetMiniTimeUnit(static_cast<double>(msg.mini_time_epoch), msg.mini_time_scale);
  ts->SyncServerTime(server_unix);
  if (OtherData* other = OtherData::Instance) {
    other->SetOpenServerTime(static_cast<double>(msg.open_server_time));
    other->SetCombindServerTime(static_cast<double>(msg.combind_server_time));
  }
  if (!had_sync || std::fabs(server_unix - expected) > kJumpSeconds) {
    DebugLog("[TimeCtrl] server time set to ", server_unix, had_sync ? " (a correction)" : " (first sync)");
    Fire(OtherEventType::SERVER_TIME_CHANGE);
  }
  CheckPassDay();
  // A message can change the opening time without a new day. If CheckPassDay has just announced
  // the count, the comparison inside makes this call do nothing.
  CheckOpenServerDay();
}

void TimeCtrl::Update(double, double) { CheckPassDay(); }

void TimeCtrl::CheckPassDay() {
  const TimeService* ts = TimeService::Instance;
  if (!ts || !ts->HasServerTime()) return;
  const int64_t day = ts->ServerDayNumber(ts->GetServerTime());
  // The first day seen is only remembered, as no midnight was crossed.
  if (!day_) {
    day_ = day;
    return;
  }
  // A jump over several days fires once: from day 100 to day 103 there is one PASS_DAY, and day_
  // becomes 103.
  if (day <= *day_) return;
  day_ = day;
  Fire(OtherEventType::PASS_DAY);
  CheckOpenServerDay();
}

void TimeCtrl::CheckOpenServerDay() {
  const OtherData* other = OtherData::Instance;
  if (!other) return;
  const int days = other->GetOpenServerDays();
  // A count of 0 or less is not announced and leaves the remembered one in place.
  if (days <= 0 || open_server_day_ == days) return;
  open_server_day_ = days;
  Fire(OtherEventType::OPEN_SERVER_DAY, days);
}

double TimeCtrl::GetServerTime() { return TimeService::Instance ? TimeService::Instance->GetServerTime() : 0; }

double TimeCtrl::GetServerMiniTime() { return TimeService::Instance ? TimeService::Instance->GetServerMiniTime() : 0; }

double TimeCtrl::GetTimeStampByMiniTime(double mini_time) {
  return TimeService::Instance ? TimeService::Instance->MiniToUnix(mini_time) : mini_time;
}

int64_t TimeCtrl::GetDailyEndStartTime() { return CommonFunc::GetNowDayTimeEnd(GetServerTime()); }

int64_t TimeCtrl::GetAppointEndTime(int n) {
  const TimeService* ts = TimeService::Instance;
  if (!ts) return 0;
  return static_cast<int64_t>(ts->ServerDayStart(ts->GetServerTime())) + int64_t{n} * 86400;
}

TimeCtrl::ServerTimeFormat TimeCtrl::GetServerTimeFormat() {
  const TimeService* ts = TimeService::Instance;
  return ts ? ts->ServerCalendar(ts->GetServerTime()) : ServerTimeFormat{};
}

std::string TimeCtrl::FormatServerTime(double unix_seconds, const char* format) {
  return TimeService::Instance ? TimeService::Instance->FormatServerTime(unix_seconds, format) : std::string();
}
