/*
 * Checks the weekly notification schedule, the URLs of the event and GM reports, and the calls
 * that send them. The schedule and the URLs are computed from their arguments alone, so those
 * tests compare results with fixed values. The sending tests replace the login HTTP function with
 * one that records each URL and keeps its callback, and a test then plays the server by calling
 * that callback. The configuration parameters and the channel kit's call record are shared by the
 * whole process, so each test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/agent/agent_ms.h"
#include "game/login/global_config.h"
#include "game/login/login_http.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/net/md5.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/models/game_vo_manager.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

// One text for each kind of notification; the last digits of an id pick it, so 586001 carries t1
// and 586804 carries t4.
const std::vector<std::string> kTexts = {"t1", "t2", "t3", "t4"};

// Returns a pointer into the given schedule, valid only as long as that vector lives, or null when
// the id is absent.
const AgentMs::LocalPush* Find(const std::vector<AgentMs::LocalPush>& s, int64_t id) {
  for (const auto& p : s)
    if (p.id == id) return &p;
  return nullptr;
}

TEST(AgentMsSchedule, EighteenNotificationsWithUniqueIds) {
  for (int weekday = 0; weekday < 7; ++weekday) {
    auto s = AgentMs::WeekSchedule(weekday, 3600, "G", kTexts);
    ASSERT_EQ(s.size(), 18u);
    std::set<int64_t> ids;
    for (const auto& p : s) {
      ids.insert(p.id);
      EXPECT_GT(p.delay, 0);
      // A full week is allowed: a time that has just been reached today waits exactly that long.
      EXPECT_LE(p.delay, AgentMs::kOneWeek);
      EXPECT_EQ(p.type, "week");
      EXPECT_EQ(p.title, "G");
    }
    // A set drops duplicates, so 18 entries prove that no id repeats.
    EXPECT_EQ(ids.size(), 18u);
    ASSERT_NE(Find(s, 586000 + 8 * 100 + 4), nullptr);
    // Two days, whatever the weekday and unlike the entries tied to a day.
    EXPECT_EQ(Find(s, 586804)->delay, 172800);
    EXPECT_EQ(Find(s, 586804)->content, "t4");
  }
  // The noon notification of a Sunday.
  EXPECT_EQ(Find(AgentMs::WeekSchedule(0, 0, "G", kTexts), 586001)->content, "t1");
}

TEST(AgentMsSchedule, TodaysPassedTimesMoveAWeek) {
  // The delay is the days ahead times 86400, plus the notification's time, minus the time now,
  // with a week added when that is not above zero. Saturday 20:00 to Tuesday 19:30 gives 3 * 86400
  // - 1800 = 257400; today's own 19:30 gives -1800, so 603000.
  struct Case {
    int weekday;
    int64_t t;
    int64_t id;
    int64_t delay;
  } cases[] = {
      {3, 12 * 3600, 586301, 604800},          // exactly noon
      {3, 12 * 3600 - 1, 586301, 1},           // one second before
      {6, 20 * 3600, 586603, 604800 - 1800},   // Saturday 20:00: today's 19:30
      {6, 20 * 3600, 586203, 3 * 86400 - 1800},  // Tuesday is day 3 of the schedule
      {6, 20 * 3600, 586403, 5 * 86400 - 1800},  // Thursday day 5
  };
  for (const Case& c : cases) {
    auto s = AgentMs::WeekSchedule(c.weekday, c.t, "G", kTexts);
    // Stops the test before a null result is dereferenced.
    ASSERT_NE(Find(s, c.id), nullptr) << c.id;
    EXPECT_EQ(Find(s, c.id)->delay, c.delay) << c.id;
  }
}

// The signature is the MD5 of the bare values in query order, with no names or separators,
// followed by the key: 1, sp, acc, 77, 5 and the time run together.
TEST(AgentMsReport, EventQueryIsSignedInFieldOrder) {
  AgentMs::EventFields f{1, "sp", "acc", 77, 5, 1700000000};
  std::string key(32, 'a');
  EXPECT_EQ(AgentMs::EventReportUrl("http://h/e", f, key),
            "http://h/e?type=1&spid=sp&user_id=acc&role_id=77&server_id=5&time=1700000000&sign=" +
                Md5Hex("1spacc7751700000000" + key));
}

// The texts are percent-encoded as UTF-8, with a space as %20 and not as a plus sign. The gold is
// not set here and goes out as 0.
TEST(AgentMsReport, GmFormEncodesTheTexts) {
  AgentMs::GmForm f;
  f.zone_id = "sp";
  f.server_id = 3;
  f.user_id = "acc";
  f.role_id = 9;
  f.role_name = "名 字";
  f.role_level = 40;
  f.role_scene = 101;
  f.issue_subject = "a b&c";
  f.issue_content = "x=y";
  EXPECT_EQ(AgentMs::GmReportUrl("http://h/gm", f),
            "http://h/gm?zone_id=sp&server_id=3&user_id=acc&role_id=9&role_name=%E5%90%8D%20%E5%AD%97&role_level=40"
            "&role_gold=0&role_scene=101&issue_subject=a%20b%26c&issue_content=x%3Dy");
}

class AgentMsTest : public TestHost {
 protected:
  // Nothing reaches the network: each request is noted and reported as accepted, and stays
  // unanswered until a test calls its callback.
  AgentMsTest() {
    SetLoginHttp([this](const std::string& url, LoginHttpCallback cb) {
      urls.push_back(url);
      replies.push_back(std::move(cb));
      return true;
    });
  }
  // The installed function holds this fixture's address, so it must be removed before the fixture
  // is gone.
  ~AgentMsTest() override { SetLoginHttp({}); }
  TextTablesHost texts;
  GameVoManager vo;
  SysMsgCtrl sys;
  std::vector<std::string> urls;
  std::vector<LoginHttpCallback> replies;
};

TEST_F(AgentMsTest, ContactGmTellsTheOutcome) {
  GLOBAL_CONFIG.param_list["gm_report_url"] = "http://h/gm";
  AgentMs::ContactGm(1, "s", "c");
  // Without a main role the call returns with no request, even though the address is configured.
  EXPECT_TRUE(urls.empty());  // no main role yet
  vo.GetMainRoleVo().role_id = 5;
  AgentMs::ContactGm(1, "s", "c");
  ASSERT_EQ(replies.size(), 1u);
  struct Case {
    std::string body;
    const char* text;
  } cases[] = {{R"({"ret":0})", "提交成功，感谢您的反馈"}, {R"({"ret":1})", "提交失败，请稍后再试"},
               {"oops", "提交失败，请稍后再试"}, {"", "提交失败，请稍后再试"}};
  for (const Case& c : cases) {
    // The one callback is run again for each body. Only ret 0 is a success; another code, text
    // that is not JSON and an empty body all show the same failure text.
    replies[0](c.body.data(), static_cast<long>(c.body.size()));
    EXPECT_EQ(sys.service().GetShownTexts().back(), c.text) << c.body;
  }
  GLOBAL_CONFIG.param_list.erase("gm_report_url");
}

TEST_F(AgentMsTest, ReportWithoutEndpointOnlyLogs) {
  GLOBAL_CONFIG.param_list.erase("event_url");
  AgentMs::ReportEvent(AgentMs::REPORT_EVENT_LOGIN_GAME);
  // With no address set, the event leaves a log line and no request.
  EXPECT_TRUE(LogHas("请设置上报事件地址"));
  EXPECT_TRUE(urls.empty());
  GLOBAL_CONFIG.param_list["event_url"] = "http://h/e";
  AgentMs::ReportEvent(AgentMs::REPORT_EVENT_LOGIN_GAME);
  ASSERT_EQ(urls.size(), 1u);
  // Only the start is compared, as the rest holds the role and the current time.
  EXPECT_EQ(urls[0].rfind("http://h/e?type=1&", 0), 0u);
  GLOBAL_CONFIG.param_list.erase("event_url");
}

TEST_F(AgentMsTest, LocalPushClearsThenSchedulesTheWeek) {
  ChannelKit::Reset();
  AgentMs::InitLocalPush();
  const auto& calls = ChannelKit::Get().calls();
  // One clearing call and the 18 notifications of the week.
  ASSERT_EQ(calls.size(), 19u);
  // The clearing must come first, or it would remove the notifications just created.
  EXPECT_EQ(calls[0].name, "call_agent_clear_all_notification");
  EXPECT_EQ(calls[1].name, "call_agent_create_local_notification");
  EXPECT_NE(calls[1].arg1->find("\"type\":\"week\""), std::string::npos);
  EXPECT_NE(calls.back().arg1->find("离线挂机收益已满"), std::string::npos);
  EXPECT_NE(calls.back().arg1->find("苍穹纪元"), std::string::npos);
  ChannelKit::Reset();
}

}  // namespace
