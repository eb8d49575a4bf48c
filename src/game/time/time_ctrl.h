#pragma once
// TimeCtrl: the server's clock in the client. It takes the server's time message into the one
// time service (the server's Unix time, its zone, the unit of the messages' time fields) and the
// opening and merge times into OtherData, and announces what changed: SERVER_TIME_CHANGE when
// the server time jumps by more than a second against the running clock (the first sync, a
// correction), PASS_DAY once for each new server day in the server's zone, whether the day turns
// while the clock runs or a sync moves it, and OPEN_SERVER_DAY when the open-server day count
// first arrives and each time it changes (not on every time message: they come every minute).
//
// A message with a time outside 2000-2100, a zone beyond 14 h either side or a time unit that is
// not positive is refused with a log line, and the last good sync stays. A message is applied
// whenever it comes, also before the main role's information.
//
// The getters are static and read the time service, so every caller sees the one server time,
// with or without a TimeCtrl in place.
#include <cstdint>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "protocol/net_msg.h"
#include "runtime/runner.h"
#include "runtime/time_service.h"

class TimeCtrl : public BaseController, public RunObj, public Singleton<TimeCtrl> {
 public:
  // Year, month (1-12), day, hour, minute and second of the server's wall clock.
  using ServerTimeFormat = TimeService::Calendar;

  TimeCtrl();
  ~TimeCtrl() override;

  void OnServerTime(const SCServerTime& msg);

  // Server Unix seconds (fractional); 0 before the first sync.
  static double GetServerTime();
  // The server time in the unit of the messages' time fields.
  static double GetServerMiniTime();
  // A message time field as Unix seconds.
  static double GetTimeStampByMiniTime(double mini_time);
  // The end of the current server day (CommonFunc::GetNowDayTimeEnd of the server time): the
  // first second of the next server day.
  static int64_t GetDailyEndStartTime();
  // The Unix time at which day n ends, today being day 1, in the server's zone: the start of
  // today plus n days (n 1: the end of today).
  static int64_t GetAppointEndTime(int n);
  // The server's wall clock now.
  static ServerTimeFormat GetServerTimeFormat();
  // A Unix time as text of the server's wall clock (strftime format, e.g. "%Y-%m-%d %X").
  static std::string FormatServerTime(double unix_seconds, const char* format);

  // The day watch, before every other frame object, so they see the new day in the same frame.
  void Update(double now_time, double elapse_time) override;

 private:
  void CheckPassDay();
  void CheckOpenServerDay();

  // The latest server day announced (or found at the first sync). Only a later day is announced,
  // so a correction that takes the clock back over midnight does not announce that day twice.
  std::optional<int64_t> day_;
  // The open-server day count last announced; none before the first.
  std::optional<int> open_server_day_;
};
