#pragma once
// One time service for the whole client: the frame clock's source (steady in the program, manual
// in tests), the server's Unix time, the unit of the time fields in the server's messages and the
// server's time zone. Calendar rules (weekdays, day changes, open-server days) use the server's
// zone through these helpers, never the device's.
#include <cstdint>
#include <optional>
#include <string>

#include "base/singleton.h"

class TimeService : public Singleton<TimeService> {
 public:
  TimeService();
  ~TimeService();

  // Frame clock source.
  void UseManualClock(double start_seconds = 0);
  bool IsManual() const { return manual_; }
  void AdvanceManual(double seconds) { manual_now_ += seconds; }
  double ReadClock() const;  // the value the next frame will take as Status::NowTime

  // Server time: set from the server's time message; runs on with the frame clock.
  void SyncServerTime(double server_unix_seconds);
  double GetServerTime() const;  // Unix seconds (fractional)
  bool HasServerTime() const { return synced_; }
  // The server's message time unit: message time = (unix - mini_epoch) * mini_per_second.
  void SetMiniTimeUnit(double mini_epoch_unix, double mini_per_second);
  double GetServerMiniTime() const;
  double MiniToUnix(double mini) const;
  // The way back: a Unix time in the message time unit.
  double UnixToMini(double unix_seconds) const;

  // Server's zone as seconds east of UTC (China: 8 * 3600).
  void SetServerZoneOffset(int seconds_east) { zone_offset_ = seconds_east; }
  int ServerZoneOffset() const { return zone_offset_; }
  // Days since 1970-01-01 in the server's zone, of a Unix time.
  int64_t ServerDayNumber(double unix_seconds) const;
  // 0 = Sunday .. 6 = Saturday in the server's zone.
  int ServerWeekday(double unix_seconds) const;
  // Seconds since the server's local midnight.
  int64_t ServerSecondsOfDay(double unix_seconds) const;
  // Unix time of the server's local midnight that starts the day of `unix_seconds`.
  double ServerDayStart(double unix_seconds) const;
  // The server's wall clock at a Unix time: month 1-12, day 1-31, whole seconds.
  struct Calendar {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };
  Calendar ServerCalendar(double unix_seconds) const;
  // The way back: the Unix time at which the server's wall clock reads `wall`; nothing for a
  // date-time that does not exist (month 13, day 0, February 30, hour 24, ...).
  std::optional<double> ServerUnixTime(const Calendar& wall) const;
  // Whether `wall` names a date-time that exists.
  static bool IsCalendarTime(const Calendar& wall);
  // strftime text of the server's wall clock at a Unix time ("%Y-%m-%d %X").
  std::string FormatServerTime(double unix_seconds, const char* format) const;

  // The device's own wall clock, for displays of the device's time (the HUD's clock), never
  // for calendar rules. The system clock and local zone by default; a test sets a device time
  // and zone, which then run on with the frame clock.
  void SetDeviceClock(double unix_seconds, int zone_seconds_east);
  void UseSystemDeviceClock() { device_set_ = false; }
  Calendar DeviceCalendar() const;
  // The device clock in whole seconds that side-panel countdowns count on: the frame clock
  // (Status::NowTime) rounded down, so a record's arrival stamp and the countdown's reads agree
  // and tests step it with the manual clock.
  static int64_t DeviceWholeSeconds();

 private:
  bool manual_ = false;
  double manual_now_ = 0;
  double steady_origin_ = 0;
  bool synced_ = false;
  double server_at_sync_ = 0;
  double frame_at_sync_ = 0;
  double mini_epoch_ = 0;
  double mini_per_second_ = 1;
  int zone_offset_ = 8 * 3600;
  bool device_set_ = false;
  double device_at_set_ = 0;
  double frame_at_device_set_ = 0;
  int device_zone_ = 0;
};
