// The account login screen's rules and the login window's enter-game checks.
#include <gtest/gtest.h>

#include <set>

#include "game/login/client_log.h"
#include "game/login/login_host.h"
#include "game/login/login_store.h"

namespace {

class AccountScreen : public LoginHost {
 protected:
  AgentLoginLogic& logic() { return agent_view().logic; }
  // Goes through the controller, which creates and opens the window, so that logic() afterwards
  // refers to a built screen.
  void OpenScreen() { ctrl->AgentLoginViewOpen(false); }
};

TEST_F(AccountScreen, AgreementTickGatesTheLoginWithoutStartingTheCooldown) {
  OpenScreen();
  EXPECT_TRUE(logic().agreement_row_shown);
  EXPECT_FALSE(logic().tick_shown);
  logic().OnClickLogin("dev1");
  // The second click comes with no time passed. That it shows the notice again proves that the
  // first one, refused for the missing tick, armed no cooldown.
  logic().OnClickLogin("dev1");
  EXPECT_EQ(Reminds(), (std::vector<std::string>{Text("Login", "DisagreeXieYiTip"), Text("Login", "DisagreeXieYiTip")}));
  EXPECT_FALSE(logic().click_enter_cd_end_time.has_value());

  // The acknowledge button stores acceptance but leaves the tick hidden until the next build.
  logic().OpenDocument(2);
  logic().OnClickIKnow();
  EXPECT_FALSE(logic().tick_shown);
  EXPECT_EQ(login_store::GetXyTip(), 1);
  logic().Build();
  EXPECT_TRUE(logic().tick_shown);

  // Clearing the tick by hand still stores 1.
  logic().OnClickHook();
  EXPECT_FALSE(logic().tick_shown);
  EXPECT_EQ(login_store::GetXyTip(), 1);

  // A channel without the row: ticked whatever is stored.
  login_store::SetXyTip(0);
  SdkManager::Instance->show_user_agreement = false;
  logic().Build();
  EXPECT_TRUE(logic().tick_shown);
}

TEST_F(AccountScreen, CooldownAndAccountLengthOnPhones) {
  SdkManager::Instance->show_user_agreement = false;
  OpenScreen();
  // The account rules below apply to phones. The next host resets the flag in its constructor, so
  // it is not put back here.
  IS_IOS_OR_ANDROID = true;
  struct Case {
    std::string account;
    bool passes;
  };
  // Length is counted in bytes, not characters: seven Chinese characters of three UTF-8 bytes make
  // 21 and are refused, while twenty ASCII digits make 20 and pass.
  const Case cases[] = {
      {"", false},
      {"七个汉字的账号", false},  // 21 bytes
      {"12345678901234567890", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    // Lets the cooldown of the previous case run out. A refused account arms it just as an
    // accepted one does, unlike a missing tick.
    Step(3);
    // Cleared for each case, so that true can come only from this click.
    user().plat_is_verify = false;
    logic().OnClickLogin(c.account);
    EXPECT_EQ(user().plat_is_verify, c.passes);
    if (!c.passes) {
      EXPECT_EQ(Reminds().back(), Text("Login", "IdErro"));
    }
    EXPECT_TRUE(logic().click_enter_cd_end_time.has_value());
  }
  EXPECT_EQ(login_store::GetLastAccount(), "12345678901234567890");
  EXPECT_EQ(MainProber::Entries().empty(), false);

  // A second click within 3 s does nothing and shows nothing.
  const size_t reminds = Reminds().size();
  // One second after the last accepted click, so still inside the 3 s wait. The empty account
  // would otherwise have shown a notice, which makes the unchanged count meaningful.
  Step(1);
  user().plat_is_verify = false;
  logic().OnClickLogin("");
  EXPECT_FALSE(user().plat_is_verify);
  EXPECT_EQ(Reminds().size(), reminds);

  // The desktop build hands an empty account on.
  IS_IOS_OR_ANDROID = false;
  Step(3);
  logic().OnClickLogin("");
  EXPECT_TRUE(user().plat_is_verify);
  EXPECT_EQ(login_store::GetLastAccount(), "");
  // The text comes from the settings that LoginHost installs.
  EXPECT_EQ(AgentLoginLogic::PasswordDefaultText(), "907385");
}

TEST_F(AccountScreen, ChannelBuildSignsInThroughTheKit) {
  USE_SDK = true;
  IS_IOS_OR_ANDROID = true;
  SdkManager::Instance->show_user_agreement = false;
  // The kit is told its answer in advance, and the click below fetches it. The account typed on
  // the screen plays no part: the verification request and the cache both carry kit1.
  ChannelKit::Get().SetSignIn("kit1", "plat=1");
  ChannelKit::Get().SetFixedToken("KIT-TOKEN-SECRET");
  OpenScreen();
  logic().OnClickLogin("ignored");
  EXPECT_EQ(ChannelKit::Get().CallCount("call_agent_login"), 1u);
  // The step report went out before the kit answered.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].url.find("status=5"), std::string::npos);
  // The kit answers on the next frame, and only then does the second request, the verification, go
  // out with the kit's account, token and argument fragment.
  Step(kFrameSeconds);  // the kit's answer arrives
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[1].url.find("userid=kit1&token=KIT-TOKEN-SECRET&plat=1&"), std::string::npos);
  EXPECT_FALSE(LogHas("KIT-TOKEN-SECRET"));
  EXPECT_EQ(Cache("PRVE_ACCOUNT_NAME"), "kit1");
}

class EnterGame : public LoginHost {
 protected:
  // Fixes the server time that the open and pause times of the records are compared with, and
  // marks the account as verified, without which a click is silently ignored.
  EnterGame() {
    user().plat_name = "acc1";
    user().plat_is_verify = true;
    GLOBAL_CONFIG.server_info.server_time = 1'700'000'000;
  }
  LoginViewLogic& logic() { return view().logic; }
  // A record that passes every check: no open, pause or test value is set, and is_new = 1 skips
  // the lock query that an old server needs. Each test changes only the field it is about.
  ServerRecord Server() {
    ServerRecord s;
    s.id = 3;
    s.name = "三服";
    s.ip = "127.0.0.1";
    s.port = 7001;
    s.line_id = 2;
    s.is_new = 1;
    return s;
  }
  void Click(const ServerRecord& s) {
    // The confirm handler takes the server from cur_server_data, so the choice must be stored
    // first.
    logic().cur_server_data = s;
    logic().OnLoginConfirm();
  }
};

TEST_F(EnterGame, ChecksRefuseClosedPausedAndTestServersAndArmTheWaitFirst) {
  ServerRecord closed = Server();
  // One second after the fixture's server time, the smallest step that leaves the server closed.
  closed.open_time = 1'700'000'001;
  Click(closed);
  ASSERT_FALSE(Reminds().empty());
  EXPECT_NE(Reminds().back().find("开启"), std::string::npos);
  EXPECT_FALSE(net().IsGameServerInAsyncConnect());

  // 2 s later: ignored even for an open server.
  Step(2);
  Click(Server());
  EXPECT_FALSE(net().IsGameServerInAsyncConnect());

  ServerRecord paused = Server();
  // A pause time that still lies ahead of the server time, here by 100 s, means the server is
  // under maintenance.
  paused.pause_time = 1'700'000'100;
  // The wait runs from the first, refused click: 2 s plus this 1 s make 3 s. The ignored click at
  // 2 s did not start it anew, or this one would be ignored too.
  Step(1);
  Click(paused);
  EXPECT_NE(Reminds().back().find("维护"), std::string::npos);

  ServerRecord test = Server();
  test.is_test = 1;
  Step(3);
  Click(test);
  EXPECT_EQ(Reminds().back(), Text("Login", "ServerOpenTips4"));

  // Not verified: nothing visible.
  user().plat_is_verify = false;
  // Notices add up over the test, so the silent refusal is shown by an unchanged count.
  const size_t reminds = Reminds().size();
  Step(3);
  Click(Server());
  EXPECT_EQ(Reminds().size(), reminds);
  EXPECT_FALSE(net().IsGameServerInAsyncConnect());
}

TEST_F(EnterGame, OldServerAsksTheLockThenEntersAndRemembersTheServer) {
  ServerRecord s = Server();
  s.is_new = 0;
  s.is_test = 1;  // the lock query comes first; allowed means entered without the test notice
  Click(s);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].url.find("serverid=3"), std::string::npos);
  EXPECT_FALSE(net().IsGameServerInAsyncConnect());
  // The answer "1" lets the player in, and the connection starts inside this call. Until then
  // nothing was connected.
  AnswerLast("1");
  EXPECT_TRUE(net().IsGameServerInAsyncConnect());
  EXPECT_EQ(net().GetGameServerInfo(), (std::pair<std::string, int>{"127.0.0.1", 7001}));
  EXPECT_EQ(user().plat_server_id, 3);
  EXPECT_EQ(user().real_server_id, 3);
  EXPECT_EQ(user().line_id, 2);
  EXPECT_EQ(Cache("PRVE_SRVER_ID"), "3");
  EXPECT_EQ(Cache("PRVE_LINE_ID"), "2");
  EXPECT_EQ(Cache("PLAT_SERVER_NAME"), "三服");
  EXPECT_TRUE(LogHas("Login::OnLoginConfirm ip:127.0.0.1, port:7001, name:acc1, server_id:3, line_id:2"));
  EXPECT_EQ(SdkManager::Instance->milestones, std::vector<sdkLog>{sdkLog::ChooseZone});

  // A second connect while one is under way changes nothing.
  const size_t steps = MainProber::Entries().size();
  EXPECT_FALSE(logic().DoLogin("127.0.0.1", 7002));
  EXPECT_FALSE(logic().DoLogin("", 7002));
  EXPECT_EQ(MainProber::Entries().size(), steps);
}

TEST_F(EnterGame, PortIsChosenWithinTheServersRange) {
  struct Case {
    std::optional<int> max_port;
    int lo, hi;
  };
  // max_port is exclusive: 7005 gives the ports 7001 to 7004, and 7002 leaves just 7001, the same
  // as having no maximum.
  const Case cases[] = {{std::nullopt, 7001, 7001}, {7002, 7001, 7001}, {7005, 7001, 7004}};
  for (const Case& c : cases) {
    ServerRecord s = Server();
    s.max_port = c.max_port;
    std::set<int> seen;
    // Runs 400 clock values, 1000 s apart, because the port is picked from the time. The set is
    // sorted, so its first and last elements are the lowest and highest port seen, and both ends
    // of the range must turn up.
    for (int64_t t = 1'700'000'000; t < 1'700'000'000 + 400'000; t += 1000) {
      logic().unix_now = [t] { return t; };
      seen.insert(logic().ChoosePort(s));
    }
    EXPECT_EQ(*seen.begin(), c.lo);
    EXPECT_EQ(*seen.rbegin(), c.hi);
  }
  // In this example the seed is the first six digits of the time, 170012, read backwards.
  EXPECT_EQ(LoginViewLogic::PortSeed(1'700'123'456), 210071u);
}

TEST_F(EnterGame, BackIsRefusedDuringRoleChoiceAndLoading) {
  for (int state : {LOGIN_STATE_CREATE_ROLE, LOGIN_STATE_LOADING}) {
    ctrl->SetLoginState(state);
    view().Open();
    logic().OnLoginBack();
    EXPECT_EQ(SdkManager::Instance->logouts, 0);
  }
  // Gives the back step a live connection to drop; without it the check that the server is no
  // longer connected would prove nothing.
  ConnectSink();
  ctrl->SetLoginState(LOGIN_STATE_SERVER_LIST);
  logic().OnLoginBack();
  EXPECT_EQ(SdkManager::Instance->logouts, 1);
  // The logout is counted at once, but closing the connection and returning to the account screen
  // are checked one frame later, since the window's visibility flush also needs that frame.
  Step(kFrameSeconds);
  EXPECT_FALSE(net().IsGameServerConnected());
  EXPECT_TRUE(agent_view().IsOpen());
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
}

}  // namespace
