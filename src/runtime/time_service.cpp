/*
 * Turns a few stored reference points into the times the client reckons with. Server time and a
 * set device time each keep a base value plus the frame time at which it was stored, so both run
 * on with Status::NowTime and hold still within a frame. The calendar helpers shift a Unix time by
 * zone_offset_ and split it into whole days and seconds of the day, and ServerUnixTime reverses
 * that after validation.
 */
#include "runtime/time_service.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "base/log.h"
#include "runtime/status.h"

namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

TimeService::TimeService() : Singleton(this, "[TimeService] Attempt to create a singleton twice!") {
  steady_origin_ = SteadySeconds();
}

TimeService::~TimeService() = default;

void TimeService::UseManualClock(double start) {
  manual_ = true;
  manual_now_ = start;
}

// The steady clock counts from an arbitrary point, so the origin taken in the constructor makes
// readings start near 0.
double TimeService::ReadClock() const { return manual_ ? manual_now_ : SteadySeconds() - steady_origin_; }

void TimeService::SyncServerTime(double server_unix) {
  synced_ = true;
  server_at_sync_ = server_unix;
  frame_at_sync_ = Status::NowTime;
}

double TimeService::GetServerTime() const {
  // Before the first sync this is 0, which the calendar helpers would read as a real instant in
  // 1970, so check HasServerTime first where that matters.
  if (!synced_) return 0;
  return server_at_sync_ + (Status::NowTime - frame_at_sync_);
}

void TimeService::SetMiniTimeUnit(double epoch, double per_second) {
  mini_epoch_ = epoch;
  // MiniToUnix divides by this, so a zero or negative rate falls back to 1.
  mini_per_second_ = per_second > 0 ? per_second : 1;
}

double TimeService::GetServerMiniTime() const { return (GetServerTime() - mini_epoch_) * mini_per_second_; }
double TimeService::MiniToUnix(double mini) const { return mini / mini_per_second_ + mini_epoch_; }
double TimeService::UnixToMini(double unix_seconds) const { return (unix_seconds - mini_epoch_) * mini_per_second_; }

int64_t TimeService::ServerDayNumber(double t) const {
  // Adding the zone first moves the day boundary to local midnight: with an offset of 28800, t =
  // 57600 gives 86400 / 86400, day 1. A cast without floor would round times before 1970 towards
  // zero, onto the wrong day.
  return static_cast<int64_t>(std::floor((t + zone_offset_) / 86400.0));
}
int TimeService::ServerWeekday(double t) const {
  // 1970-01-01 was a Thursday (4).
  int64_t d = ServerDayNumber(t);
  // The result of % can be negative, hence the second step: day -5 gives -1, then 6, a Saturday.
  return static_cast<int>(((d + 4) % 7 + 7) % 7);
}
int64_t TimeService::ServerSecondsOfDay(double t) const {
  int64_t local = static_cast<int64_t>(std::floor(t)) + zone_offset_;
  return ((local % 86400) + 86400) % 86400;
}
double TimeService::ServerDayStart(double t) const {
  return static_cast<double>(ServerDayNumber(t) * 86400 - zone_offset_);
}

TimeService::Calendar TimeService::ServerCalendar(double t) const {
  using namespace std::chrono;
  const int64_t day_number = ServerDayNumber(t);
  const year_month_day ymd{sys_days{days{day_number}}};
  const int64_t sod = ServerSecondsOfDay(t);
  Calendar c;
  c.year = static_cast<int>(ymd.year());
  c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  c.hour = static_cast<int>(sod / 3600);
  c.minute = static_cast<int>(sod / 60 % 60);
  c.second = static_cast<int>(sod % 60);
  return c;
}

bool TimeService::IsCalendarTime(const Calendar& c) {
  using namespace std::chrono;
  // Checked as ints first, because chrono's month and day hold only small unsigned values; ok()
  // below then rejects dates such as February 30.
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31) return false;
  const year_month_day ymd{year{c.year}, month{static_cast<unsigned>(c.month)}, day{static_cast<unsigned>(c.day)}};
  return ymd.ok() && c.hour >= 0 && c.hour < 24 && c.minute >= 0 && c.minute < 60 && c.second >= 0 && c.second < 60;
}

std::optional<double> TimeService::ServerUnixTime(const Calendar& c) const {
  using namespace std::chrono;
  if (!IsCalendarTime(c)) return std::nullopt;
  const year_month_day ymd{year{c.year}, month{static_cast<unsigned>(c.month)}, day{static_cast<unsigned>(c.day)}};
  const int64_t day_number = sys_days{ymd}.time_since_epoch().count();
  // With an offset of 28800, 1970-01-02 00:00:00 gives a wall value of 86400 and a result of
  // 57600.
  const int64_t wall = day_number * 86400 + int64_t{c.hour} * 3600 + int64_t{c.minute} * 60 + c.second;
  return static_cast<double>(wall - zone_offset_);
}

void TimeService::SetDeviceClock(double unix_seconds, int zone_seconds_east) {
  device_set_ = true;
  device_at_set_ = unix_seconds;
  frame_at_device_set_ = Status::NowTime;
  device_zone_ = zone_seconds_east;
}

TimeService::Calendar TimeService::DeviceCalendar() const {
  Calendar c;
  if (device_set_) {
    const int64_t t = static_cast<int64_t>(std::floor(device_at_set_ + (Status::NowTime - frame_at_device_set_)));
    const int64_t local = t + device_zone_;
    const int64_t day = static_cast<int64_t>(std::floor(static_cast<double>(local) / 86400.0));
    // Since day was floored, this stays within 0 to 86399 for negative local times too.
    const int64_t sod = local - day * 86400;
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{day}}};
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    c.hour = static_cast<int>(sod / 3600);
    c.minute = static_cast<int>(sod / 60 % 60);
    c.second = static_cast<int>(sod % 60);
    return c;
  }
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  c.year = tm.tm_year + 1900;
  c.month = tm.tm_mon + 1;
  c.day = tm.tm_mday;
  c.hour = tm.tm_hour;
  c.minute = tm.tm_min;
  c.second = tm.tm_sec;
  return c;
}

std::string TimeService::FormatServerTime(double t, const char* format) const {
  // The server's wall clock is UTC shifted by its zone: format that instant as UTC, so the
  // device's own zone never enters.
  const std::time_t wall = static_cast<std::time_t>(std::floor(t)) + zone_offset_;
  std::tm tm{};
  gmtime_r(&wall, &tm);
  char buf[128];
  // strftime returns 0 when the text does not fit in buf, and the result is then an empty string.
  const size_t n = std::strftime(buf, sizeof buf, format, &tm);
  return std::string(buf, n);
}

int64_t TimeService::DeviceWholeSeconds() { return static_cast<int64_t>(std::floor(Status::NowTime)); }
