// The server's clock in the client: the sync from the server's time message and its refusals,
// the change and day events, the open-server and merge day counts, the message time unit, and
// the server dates the GM panel and the help window show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/common/common_func.h"
#include "game/gm/gm_view.h"
#include "game/help/help_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/time_service.h"
#include "support/net_host.h"

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;
constexpr double kMar5Utc = 1709596800;  // 2024-03-05 00:00 UTC

// The device's own zone for one test, put back afterwards.
class DeviceZone {
 public:
  explicit DeviceZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~DeviceZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

class TimeCtrlTest : public NetHost {
 protected:
  TimeCtrlTest() {
    ConnectSink();
    on_change_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::SERVER_TIME_CHANGE, [this] { ++changes; }));
    on_day_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { ++days; }));
  }
  // A time message of the server's clock at `unix` (milliseconds on the wire) in `zone`.
  static SCServerTime Msg(double unix, int zone = 8 * 3600) {
    SCServerTime m;
    m.server_time = static_cast<int64_t>(unix);
    m.server_time_ms = static_cast<int64_t>(unix * 1000);
    m.zone_offset = zone;
    return m;
  }
  void Send(const SCServerTime& m) {
    sink().Inject(m);
    Step(0);
  }
  double ServerNow() const { return TimeCtrl::GetServerTime(); }

  OtherCtrl other;
  TimeCtrl time;
  int changes = 0;
  int days = 0;

 private:
  ScopedEvent on_change_, on_day_;
};

TEST_F(TimeCtrlTest, TheFirstSyncAndCorrectionsAreAnnouncedDriftIsNot) {
  EXPECT_EQ(ServerNow(), 0);
  // Nothing has announced the main role: the message is applied all the same.
  Send(Msg(kMar5Utc + 12 * kHour));
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(ServerNow(), kMar5Utc + 12 * kHour);
  Advance(10);
  EXPECT_NEAR(ServerNow(), kMar5Utc + 12 * kHour + 10, 1e-6);

  struct Case {
    double off;  // the server's time against the one the client runs on
    bool announced;
  } cases[] = {{0.5, false}, {-0.9, false}, {1.0, false}, {5, true}, {-3, true}, {3 * kHour, true}};
  for (const Case& c : cases) {
    const int before = changes;
    const double sent = ServerNow() + c.off;
    Send(Msg(sent));
    EXPECT_EQ(changes - before, c.announced ? 1 : 0) << "off " << c.off;
    EXPECT_NEAR(ServerNow(), sent, 1e-3) << "off " << c.off;
  }
  // An older server sends whole seconds only.
  SCServerTime old_peer;
  old_peer.server_time = static_cast<int64_t>(kMar5Utc + 20 * kHour);
  Send(old_peer);
  EXPECT_DOUBLE_EQ(ServerNow(), kMar5Utc + 20 * kHour);
  EXPECT_EQ(TimeService::Instance->ServerZoneOffset(), 8 * 3600);
}

TEST_F(TimeCtrlTest, BadTimeMessagesAreRefusedAndTheLastGoodSyncStays) {
  SCServerTime good = Msg(kMar5Utc, 3 * 3600);
  good.open_server_time = static_cast<int64_t>(kMar5Utc - 2 * kDay);
  Send(good);
  ASSERT_EQ(changes, 1);
  struct Case {
    const char* what;
    double unix;
    int zone;
    double scale;
    bool refused;
  } cases[] = {
      {"before 2000", 946684799, 0, 1, true},
      {"after 2100", 4102444800, 0, 1, true},
      {"zone east of +14 h", kMar5Utc, 14 * 3600 + 1, 1, true},
      {"zone west of -14 h", kMar5Utc, -14 * 3600 - 1, 1, true},
      {"zero time unit", kMar5Utc, 0, 0, true},
      {"negative time unit", kMar5Utc, 0, -1, true},
      {"first second of 2000", 946684800, 0, 1, false},
      {"zone +14 h", kMar5Utc, 14 * 3600, 1, false},
      {"zone -14 h", kMar5Utc, -14 * 3600, 1, false},
  };
  for (const Case& c : cases) {
    Send(good);
    const double before = ServerNow();
    const int changes_before = changes;
    ClearLog();
    SCServerTime m = Msg(c.unix, c.zone);
    m.mini_time_scale = c.scale;
    m.open_server_time = static_cast<int64_t>(kMar5Utc);
    Send(m);
    EXPECT_EQ(LogHas("[TimeCtrl] server time refused"), c.refused) << c.what;
    if (c.refused) {
      EXPECT_DOUBLE_EQ(ServerNow(), before) << c.what;
      EXPECT_EQ(changes, changes_before) << c.what;
      EXPECT_EQ(TimeService::Instance->ServerZoneOffset(), 3 * 3600) << c.what;
      EXPECT_EQ(other.data()->GetOpenServerTime(), good.open_server_time) << c.what;
    } else {
      EXPECT_DOUBLE_EQ(ServerNow(), c.unix) << c.what;
      EXPECT_EQ(TimeService::Instance->ServerZoneOffset(), c.zone) << c.what;
    }
  }
  EXPECT_EQ(days, 0);
}

TEST_F(TimeCtrlTest, PassDayAtTheServersMidnightOnceNotAtTheDevices) {
  DeviceZone device("CST-8");
  const int zone = -10 * 3600;
  const double server_mar5 = kMar5Utc + 10 * kHour;  // 5 March 00:00 on the server's clock
  // The device's midnight (16:00 UTC, 06:00 on the server) passes: the server's day stays.
  Send(Msg(server_mar5 + 6 * kHour - 1, zone));
  Advance(2);
  EXPECT_EQ(days, 0);

  Send(Msg(server_mar5 + kDay - 1, zone));  // 23:59:59
  EXPECT_EQ(days, 0);
  Step(0.5);
  EXPECT_EQ(days, 0);
  Step(0.5);  // 00:00:00
  EXPECT_EQ(days, 1);
  const TimeCtrl::ServerTimeFormat now = TimeCtrl::GetServerTimeFormat();
  EXPECT_EQ(now.day, 6);
  EXPECT_EQ(now.hour, 0);
  Advance(2 * kHour, 1);
  EXPECT_EQ(days, 1);
}

TEST_F(TimeCtrlTest, ASyncThatMovesTheDayForwardPassesItOnce) {
  const double mar5 = kMar5Utc - 8 * kHour;  // 5 March 00:00 in the default zone, UTC+8
  Send(Msg(mar5 + 10 * kHour));
  Send(Msg(mar5 + 20 * kHour));  // a correction inside the day
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(days, 0);
  Send(Msg(mar5 + kDay + 5));  // 6 March
  EXPECT_EQ(days, 1);
  RunFrames(3);
  EXPECT_EQ(days, 1);
  // Taken back over midnight, the clock reaches 6 March again: that day was passed already.
  Send(Msg(mar5 + kDay - 30));
  Advance(60, 1);
  EXPECT_EQ(days, 1);
  Send(Msg(mar5 + 3 * kDay + 8 * kHour));  // several days at once: one change
  EXPECT_EQ(days, 2);
}

TEST_F(TimeCtrlTest, OpenServerAndMergeDaysCountFromTheMessagesTimes) {
  const double mar5 = kMar5Utc - 8 * kHour;
  EXPECT_EQ(other.data()->GetOpenServerDays(), 0);
  SCServerTime m = Msg(mar5 + kDay - 2);
  m.open_server_time = static_cast<int64_t>(mar5 + 10 * kHour);
  Send(m);
  EXPECT_EQ(other.data()->GetOpenServerDays(), 1);
  EXPECT_EQ(other.data()->GetCombindDays(), 0);  // never merged
  Advance(3);
  EXPECT_EQ(other.data()->GetOpenServerDays(), 2);
  EXPECT_EQ(other.data()->GetCombindDays(), 0);

  m = Msg(mar5 + 3 * kDay + 12 * kHour);
  m.open_server_time = static_cast<int64_t>(mar5 + 10 * kHour);
  m.combind_server_time = static_cast<int64_t>(mar5 + 2 * kDay + 23 * kHour);
  Send(m);
  EXPECT_EQ(other.data()->GetOpenServerDays(), 4);
  EXPECT_EQ(other.data()->GetCombindDays(), 2);
}

TEST_F(TimeCtrlTest, MiniTimeIsTheUnitOfTheMessagesTimeFields) {
  constexpr double kJan2020 = 1577836800;
  struct Case {
    double epoch;
    double scale;
  } cases[] = {{0, 1}, {kJan2020, 1}, {kJan2020, 1000}};
  for (const Case& c : cases) {
    SCServerTime m = Msg(kMar5Utc + 12 * kHour);
    m.mini_time_epoch = static_cast<int64_t>(c.epoch);
    m.mini_time_scale = c.scale;
    Send(m);
    EXPECT_NEAR(TimeCtrl::GetServerMiniTime(), (kMar5Utc + 12 * kHour - c.epoch) * c.scale, 1e-3 * c.scale);
    // A message's end time 30 s ahead, in the message unit.
    const double end_field = (kMar5Utc + 12 * kHour + 30 - c.epoch) * c.scale;
    EXPECT_NEAR(TimeCtrl::GetTimeStampByMiniTime(end_field) - TimeCtrl::GetServerTime(), 30, 1e-6);
    Advance(2);
    EXPECT_NEAR(end_field - TimeCtrl::GetServerMiniTime(), 28 * c.scale, 1e-3 * c.scale);
  }
}

TEST_F(TimeCtrlTest, TheDaysEndIsTheNextServerMidnight) {
  // 2024-03-05 00:00 UTC is 08:00 in China and 19:00 of the day before at UTC-5.
  struct Case {
    int zone;
    double at;
    double end;
  } cases[] = {
      {8 * 3600, kMar5Utc, kMar5Utc + 16 * kHour},
      {8 * 3600, kMar5Utc + 16 * kHour - 1, kMar5Utc + 16 * kHour},
      {8 * 3600, kMar5Utc + 16 * kHour, kMar5Utc + 16 * kHour + kDay},  // midnight opens the next day
      {-5 * 3600, kMar5Utc, kMar5Utc + 5 * kHour},
  };
  for (const Case& c : cases) {
    Send(Msg(c.at, c.zone));
    EXPECT_EQ(CommonFunc::GetNowDayTimeEnd(c.at), static_cast<int64_t>(c.end)) << c.at << " zone " << c.zone;
    EXPECT_EQ(TimeCtrl::GetDailyEndStartTime(), static_cast<int64_t>(c.end)) << c.at << " zone " << c.zone;
  }
}

TEST_F(TimeCtrlTest, TheGmPanelAndTheHelpWindowShowTheServersDate) {
  DeviceZone device("UTC0");
  // 5 March 20:00 UTC is already 6 March 04:00 on a server at UTC+8.
  Send(Msg(kMar5Utc + 20 * kHour));
  EXPECT_EQ(GmView::CommandOf(21), std::optional<std::string>("@time 2024 3 6 23 59 55"));
  int y = 0, mo = 0, d = 0;
  GmView::ServerDate(y, mo, d);
  EXPECT_EQ((std::vector<int>{y, mo, d}), (std::vector<int>{2024, 3, 6}));
  EXPECT_EQ(HelpView::OpenTimeText(static_cast<int64_t>(kMar5Utc + 20 * kHour)), "2024-03-06 04:00:00");
}

}  // namespace

#include "game/time/time_util.h"

namespace {

TEST(TimeTexts, ClockAndLongTextsOfDurations) {
  struct Case {
    int64_t seconds;
    const char* style2;
    const char* long_text;
    const char* table_hms;
    const char* min_has_hour;  // with seconds
  };
  for (const Case& c : {Case{0, "00:00", "0秒", "00:00:00", "0分0秒"}, Case{59, "00:59", "59秒", "00:00:59", "0分59秒"},
                        Case{3600, "60:00", "1小时0分", "01:00:00", "1小时0分0秒"},
                        Case{3905, "65:05", "1小时5分", "01:05:05", "1小时5分5秒"},
                        Case{90061, "1501:01", "1天1小时", "25:01:01", "25小时1分1秒"},
                        Case{-5, "00:00", "0秒", "00:00:00", "0分0秒"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeUtil::FormatSecond(c.seconds, 2), c.style2);
    EXPECT_EQ(TimeUtil::FormatSecond2MS(c.seconds), c.style2);
    EXPECT_EQ(TimeUtil::FormatSecond2Str(c.seconds), c.long_text);
    EXPECT_EQ(TimeUtil::FormatTable2HMS(TimeUtil::Format2TableDHMS(c.seconds)), c.table_hms);
    EXPECT_EQ(TimeUtil::FormatMinHasHourStr(c.seconds, true), c.min_has_hour);
  }
  EXPECT_EQ(TimeUtil::FormatMinHasHourStr(3905), "1小时5分");
  EXPECT_EQ(TimeUtil::Format2TableDHMS(90061), (TimeUtil::DHMS{1, 1, 1, 1}));
  EXPECT_EQ(TimeUtil::FormatSecond2Str(246), "4分6秒");
}

}  // namespace
