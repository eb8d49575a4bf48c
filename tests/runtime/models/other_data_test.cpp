#include <gtest/gtest.h>

#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "support/test_host.h"

namespace {

// 2024-03-01 00:00:00 UTC.
constexpr double kMar1Utc = 1709251200;
constexpr int kHour = 3600;

class OtherDataTest : public TestHost {
 protected:
  void ServerNow(double unix) { TimeService::Instance->SyncServerTime(unix); }
  OtherData other;
};

TEST_F(OtherDataTest, DaysCountFromOneOnTheServersCalendar) {
  TimeService::Instance->SetServerZoneOffset(8 * kHour);
  // Opened at 23:00 server time (15:00 UTC) on 1 March.
  other.SetOpenServerTime(kMar1Utc + 15 * kHour);
  struct Case {
    double now;
    int days;
  } cases[] = {
      {kMar1Utc + 15 * kHour, 1},              // the opening second
      {kMar1Utc + 15 * kHour + 3599, 1},       // 23:59:59 server time
      {kMar1Utc + 16 * kHour, 2},              // server midnight: day 2, though UTC is still 1 March
      {kMar1Utc + 16 * kHour + 86400 * 5, 7},  // six midnights later
      {kMar1Utc, 0},                           // before the opening
  };
  for (const auto& c : cases) {
    ServerNow(c.now);
    EXPECT_EQ(other.GetOpenServerDays(), c.days) << static_cast<long long>(c.now);
  }
}

TEST_F(OtherDataTest, TheServersZoneDecidesNotTheDevices) {
  other.SetOpenServerTime(kMar1Utc + 15 * kHour);
  ServerNow(kMar1Utc + 20 * kHour);
  TimeService::Instance->SetServerZoneOffset(8 * kHour);  // server midnight passed at 16:00 UTC
  EXPECT_EQ(other.GetOpenServerDays(), 2);
  TimeService::Instance->SetServerZoneOffset(-5 * kHour);  // a server west of UTC: still 1 March
  EXPECT_EQ(other.GetOpenServerDays(), 1);
}

TEST_F(OtherDataTest, UnknownTimesCountZero) {
  EXPECT_EQ(other.GetOpenServerDays(), 0);  // no server time yet
  ServerNow(kMar1Utc);
  EXPECT_EQ(other.GetOpenServerDays(), 0);  // no opening time yet
  EXPECT_EQ(other.GetCombindDays(true), 0);  // never merged
  other.SetCombindServerTime(kMar1Utc - 86400);
  EXPECT_EQ(other.GetCombindDays(true), 2);
  EXPECT_EQ(other.GetCombindDays(false), 2);
}

TEST_F(OtherDataTest, TheCountFollowsTheRunningServerClock) {
  TimeService::Instance->SetServerZoneOffset(8 * kHour);
  other.SetOpenServerTime(kMar1Utc);
  ServerNow(kMar1Utc + 15 * kHour + 3590);  // ten seconds before server midnight
  EXPECT_EQ(other.GetOpenServerDays(), 1);
  Advance(11);
  EXPECT_EQ(other.GetOpenServerDays(), 2);
}

}  // namespace
