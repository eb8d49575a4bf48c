// The login road against a devserver that answers wrongly: each bad reply leaves a log line
// that says why, sends nothing wrong onward, and leaves the player a way to go on or try again.
#include <gtest/gtest.h>

#include "game/login/login_devserver_host.h"
#include "game/login/notice_data.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// A verification reply whose empty credential the devserver's game side accepts (its
// dev_accounts switch); `members` adds members.
std::string VerifyBody(const std::string& members) {
  // The text closes "token" and "data" but leaves the outermost object open, so the final brace
  // closes it. Added members must therefore begin with a comma, as in ,"account":"kit1"; an empty
  // text also gives valid JSON.
  return R"({"state":{"code":1,"msg":""},"data":{"token":{"account_type":0,"fcm_flag":0,"login_time":1,"login_sign":""}})" +
         members + "}";
}
// The first argument is the inside of the "http" object, a path mapped to its reply. The second
// goes after that object, so it would have to begin with a comma.
std::string Scenario(const std::string& http, const std::string& more = "") {
  return R"({"dev_accounts":true,"http":{)" + http + "}" + more + "}";
}

// The devserver accepts the connection but answers the login request with an empty list of
// messages. A limit of one second keeps five silent logins short.
class NoAnswerToTheLogin : public LoginDevserverHost {
 protected:
  NoAnswerToTheLogin()
      : LoginDevserverHost(R"({"replies":[{"when":"CSLoginReq","send":[]}]})", {{"login_request_timeout", "1"}}) {}
};

TEST_F(NoAnswerToTheLogin, EachSilentLoginTimesOutAndTheFifthOpensTheFailureDialog) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  ASSERT_TRUE(SignIn());
  EnterFirstServer();
  // Five waits of one second and a pause of one second before each of the four retries take about
  // nine seconds, well within the limit of 30.
  ASSERT_TRUE(RunUntil([&] { return ctrl->GetFailAlert() && ctrl->GetFailAlert()->IsOpen(); }, 30)) << LogText();
  // The log must show five requests and five timeouts, one pair for each connection, so no attempt
  // was counted without a login having been sent.
  EXPECT_EQ(LogCount("did not answer the login request in time: connection closed"), 5u);
  EXPECT_EQ(LogCount("[LoginController] login request: kit1"), 5u);
  EXPECT_FALSE(net->IsGameServerConnected());
  EXPECT_EQ(ctrl->GetConnectTimes(), 5);
  // The dialog's OK starts the sign-in again.
  static_cast<HeadlessAlert*>(ctrl->GetFailAlert())->PressOk();
  // The account window is open again, and the second sign-in shows that the five failures left
  // nothing behind that blocks a new one.
  EXPECT_TRUE(agent_view().IsOpen());
  EXPECT_TRUE(SignIn());
}

// The reply is a good verification except that server_list is a single object where an array is
// expected.
class ServerListThatIsNoList : public LoginDevserverHost {
 protected:
  ServerListThatIsNoList()
      : LoginDevserverHost(Scenario(R"("/verify":{"body":)" + VerifyBody(R"(,"account":"kit1","server_info":{"server_list":{"id":1}})") + "}")) {}
};

// The list is shipped before the sign-in, so there is something to keep when the reply's list is
// refused. Its one entry carries the devserver's own game port, which is why entering it reaches
// the role creation window.
TEST_F(ServerListThatIsNoList, TheShippedListStaysAndTheServerCanBeEntered) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ShipServerList();
  ctrl->StartLogin();
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(LogHas("server_info.server_list is not a list (object): refused"));
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list[0].port, server.game_port());
  EnterFirstServer();
  ASSERT_TRUE(RunUntil([&] { return create_view().IsOpen(); })) << LogText();
}

// The account is an array holding a text. It must not be unwrapped or converted, because the
// account names the player in the login request.
class AccountThatIsNoText : public LoginDevserverHost {
 protected:
  AccountThatIsNoText() : LoginDevserverHost(Scenario(R"("/verify":{"body":)" + VerifyBody(R"(,"account":["kit1"])") + "}")) {}
};

TEST_F(AccountThatIsNoText, TheSignInFailsWithoutReachingTheGameServerAndCanBeTriedAgain) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ShipServerList();
  ctrl->StartLogin();
  SdkManager::Instance->Login();
  ASSERT_TRUE(RunUntil([&] { return LogHas("verify reply account is not a text: sign-in refused"); }));
  // A refused account must leave no half-finished sign-in: the verified flag, the name and the
  // count of successful sign-ins keep their starting values, and no login request is logged.
  EXPECT_FALSE(vo.GetUserVo().plat_is_verify);
  EXPECT_EQ(vo.GetUserVo().plat_name, "");
  EXPECT_EQ(view().login_plat_succ_count, 0);
  EXPECT_TRUE(agent_view().IsOpen());
  EXPECT_FALSE(LogHas("[LoginController] login request:"));
  // Nothing holds the road: a new sign-in asks again.
  EXPECT_FALSE(ctrl->IsLoginVerifying());
  SdkManager::Instance->Login();
  // A count of two proves that the second sign-in sent its own request and had its own reply
  // refused; looking for the line alone would find the first one.
  ASSERT_TRUE(RunUntil([&] { return LogCount("verify reply account is not a text") == 2; }));
}

// A missing account is treated differently from one of the wrong type: the sign-in goes on under
// the name that was verified.
class ReplyWithoutAccount : public LoginDevserverHost {
 protected:
  ReplyWithoutAccount() : LoginDevserverHost(Scenario(R"("/verify":{"body":)" + VerifyBody("") + "}")) {}
};

TEST_F(ReplyWithoutAccount, TheVerifiedNameSignsInAndLogsIn) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ShipServerList();
  ctrl->StartLogin();
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(LogHas("verify reply has no account: signing in as the verified name"));
  EXPECT_EQ(vo.GetUserVo().plat_name, "kit1");
  EnterFirstServer();
  ASSERT_TRUE(RunUntil([&] { return create_view().IsOpen(); })) << LogText();
  // The space after the name ends the match, so a longer name such as kit12 would not pass.
  EXPECT_TRUE(LogHas("[LoginController] login request: kit1 "));
}

// 1e300 is a valid JSON number but fits no integer type, so converting it unchecked would be
// undefined in C++. It stands in three places: the top level, server_info and a list entry.
class NumbersThatFitNothing : public LoginDevserverHost {
 protected:
  NumbersThatFitNothing()
      : LoginDevserverHost(Scenario(R"("/verify":{"body":)" +
                                    VerifyBody(R"(,"account":"kit1","isInside":1e300,"server_info":{"server_time":1e300,)"
                                               R"("server_list":[{"id":1,"name":"开发服","ip":"127.0.0.1","port":1e300}]})") +
                                    "}")) {}
};

TEST_F(NumbersThatFitNothing, EachIsRefusedWithALogLineAndTheRestIsTaken) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(LogHas("verify reply.isInside is out of range (number): ignored"));
  EXPECT_TRUE(LogHas("server_info.server_time is out of range (number): ignored"));
  EXPECT_TRUE(LogHas("server_info.server_list[0].port is out of range (number): ignored"));
  // The server entry survives its bad port and keeps port 0, so one bad number does not cost the
  // whole list. The other refused numbers likewise leave zeros.
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list[0].port, 0);
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_time, 0);
  EXPECT_EQ(vo.GetUserVo().test_accounts_flag, 0);
}

// After the scenario's own JSON is decoded, the body is a 1 with its quotation marks, which is a
// JSON text and not a number.
class LockAnsweredAsText : public LoginDevserverHost {
 protected:
  LockAnsweredAsText() : LoginDevserverHost(Scenario(R"("/lock":{"body":"\"1\""})")) {}
};

TEST_F(LockAnsweredAsText, ANumberWrittenAsTextLetsThePlayerIn) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  ASSERT_TRUE(SignIn());
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.at(0).is_new, 0);  // the lock is asked
  EnterFirstServer();
  ASSERT_TRUE(RunUntil([&] { return create_view().IsOpen(); })) << LogText();
  // The condition holds both when no lock alert was ever made and when one exists but is closed.
  EXPECT_FALSE(ctrl->GetLockAlert() && ctrl->GetLockAlert()->IsOpen());
}

// The reply sends the client to a different host. Names under .invalid are reserved and never
// resolve, so the test cannot reach a real server.
class VerifyRedirectedElsewhere : public LoginDevserverHost {
 protected:
  VerifyRedirectedElsewhere()
      : LoginDevserverHost(Scenario(R"("/verify":{"status":302,"location":"http://evil.invalid/verify"})")) {}
};

TEST_F(VerifyRedirectedElsewhere, TheRequestFailsAndNothingGoesToTheOtherHost) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  SdkManager::Instance->Login();
  // Every try is refused the same way; the four tries end the sign-in as failed.
  ASSERT_TRUE(RunUntil([&] { return !ctrl->IsLoginVerifying() && LogCount("verify reply empty") == 4; }));
  // One refusal for each of the four tries: a refused redirect counts as an empty reply, so it
  // uses up a try like any other failure.
  EXPECT_EQ(LogCount("redirect from 127.0.0.1 to another host (evil.invalid) refused"), 4u);
  // The log line names the host but must not repeat the full target, path included.
  EXPECT_FALSE(LogHas("evil.invalid/verify"));
  EXPECT_FALSE(vo.GetUserVo().plat_is_verify);
  EXPECT_TRUE(agent_view().IsOpen());
}

// The target is a bare path, so it stays on the devserver, where the second path answers 1 and the
// lock lets the player in.
class LockRedirectedOnTheSameHost : public LoginDevserverHost {
 protected:
  LockRedirectedOnTheSameHost()
      : LoginDevserverHost(Scenario(R"("/lock":{"status":302,"location":"/lock_here"},"/lock_here":{"body":"1"})")) {}
};

TEST_F(LockRedirectedOnTheSameHost, TheRedirectIsFollowed) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  ASSERT_TRUE(SignIn());
  EnterFirstServer();
  ASSERT_TRUE(RunUntil([&] { return create_view().IsOpen(); })) << LogText();
  // A redirect that is followed leaves no log line; the word would show up here if it had been
  // refused.
  EXPECT_FALSE(LogHas("redirect"));
}

// Code 0 refuses the sign-in, and the message holds text in the rich text markup form, which a
// notice could take as a colour command.
class RefusalWithMarkup : public LoginDevserverHost {
 protected:
  RefusalWithMarkup()
      : LoginDevserverHost(Scenario(R"("/verify":{"body":{"state":{"code":0,"msg":"{color;ff0000;点此领取}"}}})")) {}
};

TEST_F(RefusalWithMarkup, TheNoticeShowsTheTextAsItIs) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  SdkManager::Instance->Login();
  ASSERT_TRUE(RunUntil([&] { return !sys.service().GetShownTexts().empty(); }));
  // The message is compared in its escaped form: the braces have to be escaped before the notice's
  // rich text is parsed, or the player would see coloured words in place of the text the server
  // sent.
  EXPECT_EQ(sys.service().GetShownTexts().back(), RichTextUtil::EscapeRichText("{color;ff0000;点此领取}"));
  EXPECT_TRUE(agent_view().IsOpen());
}

class NoticeRepliesThatAreNone : public LoginDevserverHost {
 protected:
  NoticeRepliesThatAreNone()
      : LoginDevserverHost(Scenario(R"("/notice":{"body":""},"/notice_typed":{"body":{"noticeContent":5,"notice":"公告"}},)"
                                    R"("/notice_page":{"body":{"notice":{"gametitle":"开发服","title":["公告"],"desc":"欢迎"}}})")) {}
  // Asks the notice at `path` and waits for its reply.
  bool Fetch(const std::string& path) {
    // The address is set before the request is issued, and the wait ends when no HTTP request is
    // active. A false result means the reply did not finish within 5 seconds.
    GLOBAL_CONFIG.param_list["notice_url"] = server.http_url(path);
    notice.InitNoticeData(false, [] {});
    return RunUntil([&] { return http->ActiveCount() == 0; }, 5);
  }
  // One notice serves all three fetches, so anything a bad reply wrote into it would still be
  // there at the final check.
  LoginNotice notice;
};

// The replies go from an empty body, through members of the wrong type, to a page with one bad
// field. The last gives two lines: the title is refused as an array, and the page is then dropped
// because it lacks a title.
TEST_F(NoticeRepliesThatAreNone, EachLeavesALogLine) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ASSERT_TRUE(Fetch("/notice"));
  EXPECT_TRUE(LogHas("[LoginView] notice reply empty: no notice shown"));
  ASSERT_TRUE(Fetch("/notice_typed"));
  EXPECT_TRUE(LogHas("[LoginView] notice reply.noticeContent is not a text (number): ignored"));
  EXPECT_TRUE(LogHas("[LoginView] notice reply.notice is not an object (string): ignored"));
  ASSERT_TRUE(Fetch("/notice_page"));
  EXPECT_TRUE(LogHas("[LoginView] notice reply notice.title is not a text (array): ignored"));
  EXPECT_TRUE(LogHas("[LoginView] notice reply page lacks gametitle, title or desc: ignored"));
  // What the notice held before stays.
  EXPECT_TRUE(notice.NoticeContentList().empty());
}

}  // namespace
