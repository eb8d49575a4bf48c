// The time service's calendar of the server's wall clock, both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "runtime/time_service.h"

namespace {

using Calendar = TimeService::Calendar;

TEST(TimeServiceCalendar, AServerWallClockTimeComesBackToItsUnixTimeInEveryZone) {
  TimeService ts;
  // 2024-01-01 00:00:00 in Beijing.
  ts.SetServerZoneOffset(8 * 3600);
  // Midnight at UTC+8 is 16:00 UTC of the day before, so the offset is subtracted on the way to
  // Unix time.
  EXPECT_EQ(ts.ServerUnixTime({2024, 1, 1, 0, 0, 0}), 1704038400.0);
  // The list holds the epoch itself, a leap day, the second before the Beijing midnight above and
  // a time with a fraction.
  const double times[] = {0, 951782400 + 86399, 1709164800 /* 2024-02-29 */, 1704038399, 1735689599.7, 4102444800};
  // The zones reach from -12 to +14 hours and include one of 5:45. At -10 hours, time 0 is 14:00
  // on 31 December 1969, so dates before 1970 must work too.
  for (int zone : {8 * 3600, -10 * 3600, 0, 5 * 3600 + 45 * 60, 14 * 3600, -12 * 3600}) {
    ts.SetServerZoneOffset(zone);
    for (double t : times) {
      SCOPED_TRACE(testing::Message() << "zone " << zone << " time " << t);
      const Calendar c = ts.ServerCalendar(t);
      // The calendar holds whole seconds, so the .7 is lost on the way and the result is the time
      // rounded down.
      EXPECT_EQ(ts.ServerUnixTime(c), std::floor(t));
    }
  }
}

TEST(TimeServiceCalendar, AWallClockTimeThatDoesNotExistHasNoUnixTime) {
  TimeService ts;
  // Each entry has one field out of range, or a day its month lacks: 29 February is refused for
  // 2023 but accepted for 2024 below.
  const Calendar bad[] = {{2024, 13, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 2, 30, 0, 0, 0},
                          {2023, 2, 29, 0, 0, 0}, {2024, 0, 10, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                          {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60},
                          {2024, 1, 1, -1, 0, 0}, {2024, -1, 1, 0, 0, 0}};
  for (const Calendar& c : bad) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
                                    << ":" << c.second);
    EXPECT_FALSE(TimeService::IsCalendarTime(c));
    // An impossible time gives an empty optional; it is not carried over into the next minute, day
    // or month.
    EXPECT_EQ(ts.ServerUnixTime(c), std::nullopt);
  }
  EXPECT_TRUE(TimeService::IsCalendarTime({2024, 2, 29, 23, 59, 59}));
}

}  // namespace
