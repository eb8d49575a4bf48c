// Server lock, the connection with its retries, the login request and the role list.
#include <gtest/gtest.h>

#include "game/login/login_host.h"
#include "game/login/login_store.h"
#include "platform/net/md5.h"

namespace {

// Plays the game server through a message sink that can refuse or accept connections, records what
// is sent and delivers injected answers on the next frame. Time moves only by Step and Advance, so
// the retry pause and the answer limit can be checked just before and just after they run out. The
// tests follow the road in order: lock query, connection, login request, role list and role login.
// A failed connection and an unanswered login share one failure count, which the role list resets.
class LoginConnect : public LoginHost {
 protected:
  // The two names differ so that a mix-up shows: the login request carries acc1, while the lock
  // query and its signature carry real1.
  LoginConnect() {
    user().plat_name = "acc1";
    user().re_plat_name = "real1";
  }
  RoleListRecord Role(int64_t id, const char* name) {
    RoleListRecord r;
    r.role_id = id;
    r.role_name = name;
    return r;
  }
  // Delivers a role list as the server's answer to the login. The step is needed because an
  // injected message is handled on the next frame. Account 77 and camp 2 are fixed, and a later
  // test looks for them in the user data.
  void Roles(std::vector<RoleListRecord> roles) {
    SCRoleListAck ack;
    // The count is taken before the list is moved into the message; after the move the vector's
    // size could no longer be relied on.
    ack.role_count = static_cast<int32_t>(roles.size());
    ack.account_id = 77;
    ack.min_camp = 2;
    ack.role_list = std::move(roles);
    sink().Inject(ack);
    Step(kFrameSeconds);
  }
};

TEST_F(LoginConnect, LockRepliesLetInRefuseOrShowTheDialog) {
  // A reply has three outcomes: callback with true, callback with false and no dialog, or the
  // dialog with no callback at all. The optional keeps "not called" apart from "called with
  // false", which the empty reply gives.
  struct Case {
    const char* reply;
    std::optional<bool> callback;  // nothing: not called
    bool dialog;
  };
  const Case cases[] = {
      {"1", true, false}, {"2", true, false}, {"0", std::nullopt, true}, {"-1", std::nullopt, true},
      {R"({"lock":1})", std::nullopt, true}, {"", false, false},
      // A number written as text reads as the verification reply reads it; one that fits no
      // whole number is no number.
      {R"("1")", true, false}, {R"("0")", std::nullopt, true}, {"1e300", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    requests.clear();
    // An alert left open by an earlier row would make the dialog check pass or fail for the wrong
    // reason.
    if (ctrl->GetLockAlert()) ctrl->GetLockAlert()->Close();
    std::optional<bool> got;
    ctrl->LoginLockByPhp(9, [&](bool ok) { got = ok; });
    ASSERT_EQ(requests.size(), 1u);
    // The signature is the MD5 of the real name followed by the key, with no separator, and
    // serverid is the 9 passed in. The order of the parameters is part of the comparison.
    EXPECT_EQ(requests[0].url, "http://login.test/lock?spid=dev&sign=" + Md5Hex(std::string("real1") + kTestVerifyKey) +
                                   "&appid=0&serverid=9&username=real1");
    AnswerLast(c.reply);
    EXPECT_EQ(got, c.callback);
    EXPECT_EQ(ctrl->GetLockAlert() && ctrl->GetLockAlert()->IsOpen(), c.dialog);
  }
  // The last row, 1e300, leaves the dialog up, so its text can be read here.
  auto* alert = static_cast<HeadlessAlert*>(ctrl->GetLockAlert());
  EXPECT_EQ(alert->text, Text("Common", "LockServer"));
  EXPECT_FALSE(alert->show_close);

  // A query that cannot be issued lets the player in.
  http_issues = false;
  std::optional<bool> got;
  ctrl->LoginLockByPhp(9, [&](bool ok) { got = ok; });
  // The callback has already run when the call returns; no reply is awaited, since no query went
  // out.
  EXPECT_EQ(got, true);
}

TEST_F(LoginConnect, FailedConnectsRetryAfterASecondAndOpenTheDialogAtTheFifth) {
  sink().SetConnectMode(MessageSink::ConnectMode::kRefuse);
  net().SetGameServerInfo("127.0.0.1", 7001);
  net().AsyncConnectGameServer(5);
  Step(kFrameSeconds);
  // The retry waits one second after the failure.
  EXPECT_EQ(sink().connect_count(), 1);
  // 0.95 seconds is still too early and 0.1 more makes 1.05, so the pause is held to one second
  // from both sides.
  Advance(0.95);
  EXPECT_EQ(sink().connect_count(), 1);
  Advance(0.1);
  EXPECT_EQ(sink().connect_count(), 2);
  // In each pass the step delivers failure n, the reminder shows n, and 1.1 seconds later
  // connection n + 1 starts. The pass with n = 4 therefore starts the fifth connection, whose
  // failure is delivered after the loop.
  for (int n = 2; n <= 4; ++n) {
    Step(kFrameSeconds);
    SCOPED_TRACE(n);
    EXPECT_EQ(ctrl->GetConnectTimes(), n);
    ASSERT_FALSE(Reminds().empty());
    EXPECT_EQ(Reminds().back(), Text("Login", "ReconnectGameServer") + std::to_string(n));
    Advance(1.1);
    EXPECT_EQ(sink().connect_count(), n + 1);
  }
  Step(kFrameSeconds);
  EXPECT_EQ(ctrl->GetConnectTimes(), 5);
  auto* fail = static_cast<HeadlessAlert*>(ctrl->GetFailAlert());
  ASSERT_NE(fail, nullptr);
  EXPECT_TRUE(fail->IsOpen());
  EXPECT_EQ(fail->text, Text("Login", "ConnectGameServerFailTip"));
  EXPECT_EQ(fail->ok_label, Text("Login", "ReLogin"));
  // The count is held through three seconds, longer than the retry pause, so a retry still waiting
  // behind the dialog would show.
  const int connects = sink().connect_count();
  Advance(3);
  EXPECT_EQ(sink().connect_count(), connects);  // no retry after the dialog

  // OK builds fresh login windows and opens the account sign-in.
  fail->PressOk();
  EXPECT_TRUE(view().IsOpen());
  EXPECT_TRUE(agent_view().IsOpen());
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
}

TEST_F(LoginConnect, SuccessfulConnectSendsTheLoginAndItsAnswerResetsTheFailureCount) {
  // The platform's server number and the real one differ, so the request shows which goes where:
  // 10002 becomes server_span_id and 2 becomes server_id.
  user().plat_server_id = 10002;
  user().real_server_id = 2;
  user().line_id = 3;
  user().plat_session_key = "issued-credential";
  sink().SetConnectMode(MessageSink::ConnectMode::kRefuse);
  net().SetGameServerInfo("127.0.0.1", 7001);
  net().AsyncConnectGameServer(5);
  Step(kFrameSeconds);
  Advance(1.1);
  Step(kFrameSeconds);
  // The first connection and its retry have both failed. The sink then accepts, so the third
  // attempt succeeds with two failures still on the count.
  EXPECT_EQ(ctrl->GetConnectTimes(), 2);
  sink().SetConnectMode(MessageSink::ConnectMode::kAccept);
  Advance(1.1);
  Step(kFrameSeconds);
  EXPECT_TRUE(net().IsGameServerConnected());
  // The run of failures ends with the server's answer to the login, not with the connect.
  EXPECT_EQ(ctrl->GetConnectTimes(), 2);
  Roles({});
  EXPECT_EQ(ctrl->GetConnectTimes(), 0);

  auto req = sink().SentLast<CSLoginReq>();
  ASSERT_TRUE(req.has_value());
  EXPECT_EQ(req->account, "acc1");
  // The password goes out as the MD5 of the configured text, not as the text itself.
  EXPECT_EQ(req->password, Md5Hex("000"));
  EXPECT_EQ(req->server_span_id, 10002);
  EXPECT_EQ(req->server_id, 2);
  EXPECT_EQ(req->line_id, 3);
  EXPECT_EQ(req->session_key, "issued-credential");
  EXPECT_EQ(login_store::last_login_server.Read(), 10002);
  EXPECT_EQ(login_store::last_login_line.Read(), 3);
  // The stored key begins with the prefixed platform name, dev_acc1, so each account remembers its
  // own last server.
  EXPECT_EQ(PlatformAdapter::GetShareValueByKey("dev_acc1last_login_server"), ShareValue(int64_t{10002}));
}

TEST_F(LoginConnect, LoginFailureCodeEightForcesARestartOthersShowTheirReason) {
  ConnectSink();
  int restarts = 0;
  LoginController::ReStart = [&] { ++restarts; };
  // Both flags start as "true" so that the change to "false" after the restart can be seen.
  SetCache("IS_RECONNECT_ING", "true");
  SetCache("IS_RESELECTROLE", "true");
  SCLoginFailAck fail;
  fail.error_code = 8;
  sink().Inject(fail);
  Step(kFrameSeconds);
  // The code 8 message uses the same alert object as the server lock, with one button, so the
  // player's way on is the restart.
  auto* alert = static_cast<HeadlessAlert*>(ctrl->GetLockAlert());
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->text, Text("Login", "UseAddition"));
  EXPECT_EQ(alert->buttons, 1);
  alert->PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
  EXPECT_EQ(Cache("IS_RESELECTROLE"), "false");

  struct Case {
    int code;
    std::string text;
  };
  // Code 3 has a text of its own, while 16 falls back to the general text with the number filled
  // in.
  const Case cases[] = {
      {3, Language::Instance->TextAt({"Login", "LoginFailReason", int64_t{3}})},
      {16, Language::Instance->Format("Login", "LoginFailGeneric", 16)},
  };
  for (const Case& c : cases) {
    fail.error_code = c.code;
    sink().Inject(fail);
    Step(kFrameSeconds);
    // A missing language entry would give an empty text, and comparing with that would prove
    // nothing.
    ASSERT_FALSE(c.text.empty());
    EXPECT_EQ(Reminds().back(), c.text) << c.code;
  }
  // Unlike code 8, these failures leave the connection open and show a reminder.
  EXPECT_TRUE(net().IsGameServerConnected());
}

TEST_F(LoginConnect, RoleListOpensCreationSelectionOrLogsTheRoleIn) {
  ConnectSink();
  // No role: creation opens; the next list with the created role logs it in.
  Roles({});
  EXPECT_TRUE(create_view().IsOpen());
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_CREATE_ROLE);
  EXPECT_EQ(sink().SentCount(CSLoginRoleReq::kMsgType), 0u);

  // Roles, none current: selection.
  Roles({Role(1, "甲"), Role(2, "乙")});
  EXPECT_TRUE(select_view().IsOpen());
  EXPECT_EQ(user().account_id, 77);
  EXPECT_EQ(user().GetMinCamp(), 2);
  EXPECT_EQ(sink().SentCount(CSLoginRoleReq::kMsgType), 0u);

  // Reconnecting with a remembered role: that role logs in and the reconnection ends.
  SetCache("PRVE_ACCOUNT_NAME", "acc1");
  // The role is restored when the remembered account matches the current one, acc1, while a
  // reconnection is under way. The cache holds text, so "2" has to become role id 2.
  SetCache("IS_RECONNECT_ING", "true");
  SetCache("SET_NOW_ROLE", "2");
  Roles({Role(1, "甲"), Role(2, "乙")});
  auto req = sink().SentLast<CSLoginRoleReq>();
  ASSERT_TRUE(req.has_value());
  EXPECT_EQ(req->role_id, 2);
  EXPECT_EQ(req->account_id, 77);
  EXPECT_EQ(req->sDevice_id, PlatformAdapter::GetPhoneDeviceId());
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_LOADING);
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");

  // Reselect wins over a current role.
  select_view().Close();
  SetCache("IS_RESELECTROLE", "true");
  Roles({Role(1, "甲")});
  EXPECT_TRUE(select_view().IsOpen());
  // The one request is the reconnection's from above; the reselect adds none, even though a role
  // was remembered.
  EXPECT_EQ(sink().SentCount(CSLoginRoleReq::kMsgType), 1u);
}

TEST_F(LoginConnect, BothRoleWindowsBackToTheServerListAndTheMainRoleShowsLoading) {
  ConnectSink();
  Roles({Role(1, "甲")});
  ctrl->CreateRoleViewReturnLogin();
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_SERVER_LIST);
  EXPECT_EQ(view().login_visible_flushes, std::vector<bool>{true});
  EXPECT_EQ(view().recommond_flushes, 1);
  // The connection is checked a frame after the return. The silent reason marks this as a
  // disconnect the client chose.
  Step(kFrameSeconds);
  EXPECT_FALSE(net().IsGameServerConnected());
  EXPECT_EQ(disconnected_events().back(), GameNet::DISCONNECT_REASON_SILENT_LOGIN);

  // Both windows are opened first, so the event has something to close and a view in which to show
  // the loading page.
  view().Open();
  select_view().Open();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_FALSE(select_view().IsOpen());
  EXPECT_EQ(view().open_loading_count, 1);
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_LOADING);
}

TEST_F(LoginConnect, RoleLoginRegistrationFlagFollowsTheAgeRules) {
  ConnectSink();
  Roles({Role(5, "甲")});
  user().SetNowRole(5);
  struct Case {
    bool addiction;
    std::optional<int> server_flag;
    std::optional<int> age;
    int bIsReg;
  };
  // Rows one and four differ in the switch alone: with flag 1 and age 0, the result is 1 when it
  // is off and 0 when it is on. With the switch on, a missing server flag also gives 1, a missing
  // age gives 0, and age 16 gives 1.
  const Case cases[] = {
      {false, 1, 0, 1}, {true, std::nullopt, 0, 1}, {true, 1, std::nullopt, 0}, {true, 1, 0, 0}, {true, 1, 16, 1},
  };
  for (const Case& c : cases) {
    SdkManager::Instance->use_addiction = c.addiction;
    SdkManager::Instance->server_user_age_flag = c.server_flag;
    SdkManager::Instance->user_age = c.age;
    ctrl->SendLoginRoleReq();
    auto req = sink().SentLast<CSLoginRoleReq>();
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->bIsReg, c.bIsReg) << c.addiction << " " << c.age.value_or(-1);
  }
  // Without a current role nothing goes out.
  user().SetNowRole(99);
  const size_t sent = sink().SentCount(CSLoginRoleReq::kMsgType);
  ctrl->SendLoginRoleReq();
  EXPECT_EQ(sink().SentCount(CSLoginRoleReq::kMsgType), sent);
}

TEST_F(LoginConnect, ALoginRequestWithoutAnswerClosesAndTakesTheFailedConnectRoad) {
  ConnectSink();
  ASSERT_EQ(sink().Sent<CSLoginReq>().size(), 1u);
  // With no setting given, the limit is ten seconds: 9.9 leaves the connection open and 10.1 has
  // closed it.
  Advance(9.9);
  EXPECT_TRUE(net().IsGameServerConnected());
  Advance(0.2);
  EXPECT_FALSE(net().IsGameServerConnected());
  EXPECT_TRUE(LogHas("did not answer the login request in time: connection closed"));
  // Counted and retried like a connect that failed; the road stays where it was.
  EXPECT_EQ(ctrl->GetConnectTimes(), 1);
  EXPECT_EQ(Reminds().back(), Text("Login", "ReconnectGameServer") + "1");
  EXPECT_EQ(disconnected_events().back(), GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  // The silent reason keeps the disconnect dialog away, which would otherwise stand in front of
  // the retry.
  EXPECT_FALSE(ctrl->GetDisconnectAlert() && ctrl->GetDisconnectAlert()->IsOpen());
  const int connects = sink().connect_count();
  Advance(1.1);
  EXPECT_EQ(sink().connect_count(), connects + 1);
  EXPECT_TRUE(net().IsGameServerConnected());
  // The new connection sends its own login request; the first is not taken as still pending.
  EXPECT_EQ(sink().Sent<CSLoginReq>().size(), 2u);

  // An answer in time stops the wait.
  ClearLog();
  Roles({Role(5, "甲")});
  // Eleven seconds is past the limit, so a wait that the role list had not ended would have closed
  // the connection.
  Advance(11);
  EXPECT_TRUE(net().IsGameServerConnected());
  EXPECT_FALSE(LogHas("did not answer"));
}

TEST_F(LoginConnect, TheLoginAnswerLimitComesFromTheSettings) {
  // The limit is set before connecting, because the wait begins with the login request that the
  // connection sends. 2.9 and 3.1 seconds then lie on either side of it.
  Settings::Reset({{"login_password", "000"}, {"login_request_timeout", "3"}});
  ConnectSink();
  Advance(2.9);
  EXPECT_TRUE(net().IsGameServerConnected());
  Advance(0.2);
  EXPECT_FALSE(net().IsGameServerConnected());
}

}  // namespace
