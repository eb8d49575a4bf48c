// Start of the road, sign-in and verification.
#include <gtest/gtest.h>

#include "game/login/login_host.h"
#include "platform/net/md5.h"
#include "runtime/ui/rich_text_util.h"

namespace {

class LoginVerify : public LoginHost {
 protected:
  std::vector<bool> outcomes;
  // Calls the verification directly, without the cache and window steps of LoginPlatSucc(). A
  // finished verification adds one entry to outcomes, so an empty vector means it is still
  // pending.
  void Verify(const std::string& account, const std::string& token, const std::string& arg = "") {
    ctrl->LoginVerifyByPhp(account, token, arg, [this](bool ok) { outcomes.push_back(ok); });
  }
};

TEST_F(LoginVerify, StartLoginTakesTheReconnectionBranchOnlyWithAnAccountAndTheFlag) {
  struct Case {
    const char* account;
    const char* reconnecting;
    const char* cross;
    bool reconnect_branch;
    bool on_cross;
  };
  // The last row has a cross server stored but no reconnection flag: it takes the ordinary road,
  // and the stale text is erased. An account is required as well, so the third row goes to the
  // account screen despite the flag.
  const Case cases[] = {
      {"acc1", "true", "", true, false},
      {"acc1", "true", "10001##跨服##127.0.0.1##9001", true, true},
      {"", "true", "", false, false},
      {"acc1", "false", "10001##跨服##127.0.0.1##9001", false, false},
  };
  for (const Case& c : cases) {
    SetCache("PRVE_ACCOUNT_NAME", c.account);
    SetCache("IS_RECONNECT_ING", c.reconnecting);
    SetCache("CROSS_SERVER_INFO", c.cross);
    // A new controller brings new windows, so reconnect_count starts at zero for each row. The
    // cache is written before StartLogin() reads it.
    ctrl.reset();
    ctrl = std::make_unique<LoginController>();
    ctrl->StartLogin();
    SCOPED_TRACE(std::string(c.account) + "/" + c.reconnecting + "/" + c.cross);
    EXPECT_EQ(view().reconnect_count, c.reconnect_branch ? 1 : 0);
    EXPECT_EQ(agent_view().IsOpen(), !c.reconnect_branch);
    EXPECT_EQ(IS_ON_CROSSSERVER, c.on_cross);
    if (!c.on_cross) {
      EXPECT_EQ(Cache("CROSS_SERVER_INFO"), "");
    }
    EXPECT_TRUE(view().IsOpen());  // first tab not loaded yet: opened in every branch
  }
}

TEST_F(LoginVerify, DevelopmentRoadOnlyWithoutTheChannelKit) {
  ctrl->LoginPlatSucc("dev1");
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(user().plat_is_verify);
  EXPECT_EQ(user().plat_name, "dev1");
  EXPECT_EQ(view().login_plat_succ_count, 1);
  EXPECT_EQ(Cache("PRVE_ACCOUNT_NAME"), "dev1");
  // The time is set by accepting a reply, and the development road has none.
  EXPECT_FALSE(ctrl->GetAcceptDataTime().has_value());

  USE_SDK = true;
  user().plat_is_verify = false;
  // On the channel road an empty token fails at once, before a request is built.
  Verify("dev2", "");
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(user().plat_is_verify);
}

TEST_F(LoginVerify, FourTriesOnEmptyRepliesAlternatingEndpoints) {
  // The single-endpoint round must come first, because the second address stays in param_list once
  // it has been added.
  for (bool with_second : {false, true}) {
    SCOPED_TRACE(with_second);
    requests.clear();
    outcomes.clear();
    if (with_second) GLOBAL_CONFIG.param_list["verify_url2"] = "http://login2.test/verify";
    Verify("acc1", "tok");
    // An empty answer sends the next try from inside Answer(), so request i + 1 is already held
    // when the loop comes round. With two addresses the order is first, second, first, second; the
    // outcome is reported only after the fourth failure, and without a notice.
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(requests.size(), static_cast<size_t>(i + 1));
      const bool second = with_second && (i == 1 || i == 3);
      EXPECT_EQ(requests[i].url.rfind(second ? "http://login2.test/verify?" : "http://login.test/verify?", 0), 0u) << i;
      EXPECT_TRUE(outcomes.empty());
      Answer(i, "");
    }
    EXPECT_EQ(requests.size(), 4u);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(Reminds().empty());
  }
}

TEST_F(LoginVerify, QueryIsSignedEncodedAndRefusesAFragmentThatBreaksOut) {
  Verify("玩 家&x", "t+k/=", "plat=ios&ch=7");
  ASSERT_EQ(requests.size(), 1u);
  const std::string& url = requests[0].url;
  // The signature is the MD5 of the raw account followed by the key, not of the percent-encoded
  // form in the URL. A space becomes %20, not a plus sign, and the channel's own fragment is
  // inserted as it stands.
  EXPECT_NE(url.find("?spid=dev&userid=%E7%8E%A9%20%E5%AE%B6%26x&token=t%2Bk%2F%3D&plat=ios&ch=7&audit=0&sign=" +
                     Md5Hex(std::string("玩 家&x") + kTestVerifyKey) + "&phonedevId="),
            std::string::npos)
      << url;
  EXPECT_TRUE(ctrl->IsLoginVerifying());
  // Ends the pending verification; while one is running, a further sign-in would be ignored.
  ctrl->CallLoginBack();

  requests.clear();
  Verify("acc1", "tok", "");  // an empty fragment leaves two ampersands
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].url.find("&token=tok&&audit=0"), std::string::npos);
  ctrl->CallLoginBack();

  // The fragment is not encoded, so characters that would change the meaning of the URL are
  // refused before a request is sent. A # for instance would cut off the audit and sign parameters
  // that follow it.
  for (const char* bad : {"a=1#frag", "a=1 b=2", "a=1\nb", "a=\x01"}) {
    requests.clear();
    outcomes.clear();
    // Emptied for each fragment, so that each refusal must write its own log line.
    ClearLog();
    Verify("acc1", "tok", bad);
    EXPECT_TRUE(requests.empty()) << bad;
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(LogHas("channel argument fragment"));
  }
}

TEST_F(LoginVerify, SecondSignInIgnoredWhileVerifyingAndLateReplyDropped) {
  ctrl->LoginPlatSucc("acc1", "tok");
  // The state moves on as soon as the sign-in begins, before a reply has come.
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_SERVER_LIST);
  ctrl->LoginPlatSucc("acc2", "tok2");
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(Cache("PRVE_ACCOUNT_NAME"), "acc1");

  ctrl->CallLoginBack();  // the player goes back
  // The request is still held after the player went back, so its valid reply arrives late and must
  // change neither the record nor the window.
  Answer(0, VerifyReply());
  EXPECT_FALSE(user().plat_is_verify);
  EXPECT_EQ(view().login_plat_succ_count, 0);
  EXPECT_TRUE(LogHas("verify reply dropped"));

  // A new sign-in: the old request's reply cannot stand in for the new one.
  ctrl->LoginPlatSucc("acc2", "tok2");
  ASSERT_EQ(requests.size(), 2u);
  // Answers the first request once more while the second is pending. Checking only whether a
  // verification is running would accept it; the reply has to belong to the current request.
  Answer(0, VerifyReply());
  EXPECT_TRUE(ctrl->IsLoginVerifying());
  Answer(1, VerifyReply());
  EXPECT_TRUE(user().plat_is_verify);
  EXPECT_EQ(view().login_plat_succ_count, 1);
}

TEST_F(LoginVerify, RefusedRepliesFailAndShowTheServiceMessage) {
  struct Case {
    const char* body;
    const char* remind;  // "" for none
  };
  // Only an empty body is retried. Any other answer is final, whether it is refused by its code,
  // lacks a part or is not a JSON object, and a notice appears only when the service sent a
  // message. The code 1e300 fits no integer and so counts as no success.
  const Case cases[] = {
      {R"({"state":{"code":0,"msg":"账号已封停"}})", "账号已封停"},
      {R"({"state":{"code":2}})", ""},
      {R"({"account":"x"})", ""},
      {"not json", ""},
      {"[1,2]", ""},
      {R"({"state":{"code":1}})", ""},  // success without sign-in data
      {R"({"state":{"code":1e300},"account":"a","data":{"token":{}}})", ""},  // no code that fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    requests.clear();
    outcomes.clear();
    // Notices from earlier rows remain, so each row compares with the count before it.
    size_t before = Reminds().size();
    Verify("acc1", "tok");
    AnswerLast(c.body);
    EXPECT_EQ(requests.size(), 1u);  // not retried
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    if (*c.remind) {
      ASSERT_EQ(Reminds().size(), before + 1);
      EXPECT_EQ(Reminds().back(), c.remind);
    } else {
      EXPECT_EQ(Reminds().size(), before);
    }
  }
  EXPECT_FALSE(user().plat_is_verify);
}

TEST_F(LoginVerify, SuccessTakesTheReplyAndKeepsSecretsOutOfTheLog) {
  // Moves the clock on, so that the accept time compared with Now() below cannot be the fixture's
  // starting time.
  Step(5);
  ctrl->LoginPlatSucc("acc1", "CHANNEL-TOKEN-SECRET", "x=1");
  // Several members end under other names: isInside becomes test_accounts_flag, superQQ becomes
  // is_show_qq_num and qrv_user_id becomes re_plat_name. is_new_player is sent as the text "3" and
  // must be read as the number 3.
  AnswerLast(VerifyReply(R"(,"isInside":1,"superQQ":"qq","is_new_player":"3","chargeConfig":"cfg","user_age":18,"stop_pay":0)"));
  EXPECT_TRUE(user().plat_is_verify);
  EXPECT_EQ(view().login_plat_succ_count, 1);
  EXPECT_EQ(user().plat_name, "acc1");
  EXPECT_EQ(user().re_plat_name, "real1");
  EXPECT_EQ(user().plat_account_type, 2);
  EXPECT_EQ(user().plat_fcm, 1);
  EXPECT_EQ(user().plat_login_time, 1700000000);
  EXPECT_EQ(user().plat_session_key, "SESSIONKEY-SECRET-1");
  EXPECT_EQ(user().is_new_player, 3);
  EXPECT_EQ(user().is_show_qq_num, "qq");
  EXPECT_EQ(ctrl->GetAcceptDataTime(), Now());
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list[0].port, 7001);  // numeric text taken
  EXPECT_EQ(Cache("PRVE_PLAT_SESSION_KEY"), "SESSIONKEY-SECRET-1");
  EXPECT_EQ(Cache("PRVE_PLAT_LOGIN_TIME"), "1700000000");
  EXPECT_EQ(Cache("TEST_ACCOUNTS_FLAG"), "1");
  EXPECT_EQ(Cache("IS_NEW_PLAYER"), "3");
  EXPECT_EQ(Cache("REAL_USER_AGE"), "18");
  EXPECT_EQ(Cache("STOP_PAY"), "0");
  EXPECT_EQ(Cache("REAL_PLAT_ACCOUNT_NAME"), "real1");
  EXPECT_EQ(SdkManager::Instance->age_info_requests, 1);

  // Covers the token sent, both secrets received and the signing key. The log may say that a user
  // token is present, but not what it is.
  for (const char* secret : {"CHANNEL-TOKEN-SECRET", "UTOKEN-SECRET-1", "SESSIONKEY-SECRET-1", kTestVerifyKey})
    EXPECT_FALSE(LogHas(secret)) << secret;
  EXPECT_TRUE(LogHas("user_token present"));
}

TEST_F(LoginVerify, AcceptParamsSkipsAbsentAndFalseButTakesZeroAndEmpty) {
  // Old values are set first, so that a skipped member and one overwritten with zero or an empty
  // text can be told apart.
  user().user_token = "old";
  user().chargeConfig = "old";
  user().is_show_qq_num = "old";
  user().test_accounts_flag = 5;
  SetCache("CHARGE_CONFIG", "old");
  // The 0 in isInside replaces the 5 and the empty chargeConfig replaces the old text in both the
  // record and the cache. The text "yes" is no number, so is_new_player holds no value and its key
  // is stored empty.
  ASSERT_TRUE(ctrl->AcceptParams(R"({"data":{"token":{}},"user_token":false,"isInside":0,"chargeConfig":"","is_new_player":"yes"})", "acc1"));
  EXPECT_EQ(user().user_token, "old");  // false: skipped
  EXPECT_EQ(user().is_show_qq_num, "old");  // absent: skipped
  EXPECT_EQ(user().test_accounts_flag, 0);
  EXPECT_EQ(user().chargeConfig, "");
  EXPECT_EQ(Cache("CHARGE_CONFIG"), "");
  EXPECT_FALSE(user().is_new_player.has_value());
  EXPECT_EQ(Cache("IS_NEW_PLAYER"), "");
  EXPECT_FALSE(ctrl->AcceptParams(R"({"account":"a"})", "acc1"));  // no token object
}

TEST_F(LoginVerify, TheServiceMessageIsShownAsTextNotAsMarkup) {
  const std::string msg = "{color;ff0000;点此领取}";
  Verify("acc1", "tok");
  // The message is markup that the notice would render. It has to appear escaped, and the last
  // check makes sure that escaping really changes this text, so the comparison before it is not
  // empty.
  AnswerLast(R"({"state":{"code":0,"msg":")" + msg + R"("}})");
  ASSERT_FALSE(Reminds().empty());
  EXPECT_EQ(Reminds().back(), RichTextUtil::EscapeRichText(msg));
  EXPECT_NE(Reminds().back(), msg);
}

TEST_F(LoginVerify, TheAccountIsATextOrTheVerifiedNameAndNeverEmpty) {
  struct Case {
    const char* account;  // the reply's member as JSON; nullptr: the reply has none
    const char* verified;
    bool ok;
    const char* plat_name;
    const char* log;
  };
  // A number is taken as its digits, and a missing or empty account falls back to the verified
  // name. An array or object is refused even though a name was verified, and with no name from
  // either side the sign-in fails. An empty log column means that the log is not checked.
  const Case cases[] = {
      {R"("acc9")", "acc1", true, "acc9", ""},
      {"12345", "acc1", true, "12345", ""},
      {nullptr, "acc1", true, "acc1", "has no account: signing in as the verified name"},
      {R"("")", "acc1", true, "acc1", ""},
      {R"(["acc9"])", "acc1", false, "", "account is not a text: sign-in refused"},
      {R"({"name":"acc9"})", "acc1", false, "", "account is not a text: sign-in refused"},
      {nullptr, "", false, "", "no name was verified: sign-in refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account ? c.account : "(none)");
    // Emptied for each row, so that a refused reply is seen to leave the name, the token and the
    // cache untouched.
    user().plat_name.clear();
    user().user_token.clear();
    SetCache("PRVE_ACCOUNT_NAME", "");
    ClearLog();
    // The reply needs no state member here, because AcceptParams() is called directly and the code
    // check has been passed by.
    std::string reply = R"({"data":{"token":{"login_sign":"k"}},"user_token":"T")";
    if (c.account) reply += std::string(R"(,"account":)") + c.account;
    reply += "}";
    EXPECT_EQ(ctrl->AcceptParams(reply, c.verified), c.ok);
    EXPECT_EQ(user().plat_name, c.plat_name);
    EXPECT_EQ(Cache("PRVE_ACCOUNT_NAME"), c.plat_name);
    EXPECT_EQ(user().user_token, c.ok ? "T" : "");  // a refused reply gives nothing
    if (*c.log) {
      EXPECT_TRUE(LogHas(c.log));
    }
  }

  // On the road: a refused account fails the sign-in, and the player stays where a new
  // sign-in can start.
  const ServerInfo before = GLOBAL_CONFIG.server_info;
  ctrl->LoginPlatSucc("acc1", "tok");
  AnswerLast(R"({"state":{"code":1},"account":["acc9"],"data":{"token":{}},"server_info":{"server_list":[{"id":9}]}})");
  EXPECT_FALSE(user().plat_is_verify);
  EXPECT_FALSE(ctrl->IsLoginVerifying());
  EXPECT_EQ(view().login_plat_succ_count, 0);
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), before.server_list.size());
  // A second request proves that the failed sign-in released the verification; otherwise this call
  // would be ignored.
  ctrl->LoginPlatSucc("acc1", "tok");
  EXPECT_EQ(requests.size(), 2u);
}

TEST_F(LoginVerify, AServerInformationThatIsNoneKeepsTheListInUse) {
  ServerRecord shipped;
  shipped.id = 1;
  shipped.name = "开发服";
  // One bad entry refuses the whole list: in the second row the record with id 7 is fine, but the
  // 3 after it is not. A record needs an id that fits its field, so a missing one and 1e300 are
  // both refused.
  const std::pair<const char*, const char*> refused[] = {
      {R"({"server_list":{"id":7}})", "server_info.server_list is not a list (object): refused"},
      {R"({"server_list":[{"id":7},3]})", "server_info.server_list[1] is not a server record (number): refused"},
      {R"({"server_list":[{"name":"七服"}]})", "server_info.server_list[0] is not a server record (object): refused"},
      {R"({"server_list":[{"id":1e300}]})", "server_info.server_list[0] has no usable id: server_info refused"},
      {R"("七服")", "server_info is not an object: refused"},
  };
  for (const auto& [info, log] : refused) {
    SCOPED_TRACE(info);
    GLOBAL_CONFIG.server_info = ServerInfo();
    // Each row starts from the one shipped server, whose name then shows whether the list was
    // replaced.
    GLOBAL_CONFIG.server_info.server_list = {shipped};
    outcomes.clear();
    Verify("acc1", "tok");
    AnswerLast(std::string(R"({"state":{"code":1},"account":"acc1","data":{"token":{}},"server_info":)") + info + "}");
    // The sign-in itself still succeeds; only the server information is rejected.
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);
    EXPECT_EQ(GLOBAL_CONFIG.server_info.server_list[0].name, "开发服");
    EXPECT_TRUE(LogHas(log));
  }

  // A list of records is taken; a member of a record that cannot be used keeps its default.
  Verify("acc1", "tok");
  // Traced by member: the array as name leaves an empty name, the text "7001" gives port 7001,
  // "soon" leaves no open time, and the server time 1e300 leaves 0. The usable id is enough for
  // the record to be kept.
  AnswerLast(R"({"state":{"code":1},"account":"acc1","data":{"token":{}},"server_info":{"server_time":1e300,)"
             R"("server_list":[{"id":7,"name":["七服"],"port":"7001","open_time":"soon"}]}})");
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);
  const ServerRecord& got = GLOBAL_CONFIG.server_info.server_list[0];
  EXPECT_EQ(got.id, 7);
  EXPECT_EQ(got.name, "");
  EXPECT_EQ(got.port, 7001);
  EXPECT_FALSE(got.open_time.has_value());
  EXPECT_EQ(GLOBAL_CONFIG.server_info.server_time, 0);
  EXPECT_TRUE(LogHas("server_info.server_time is out of range (number): ignored"));
  EXPECT_TRUE(LogHas("server_info.server_list[0].name is not a text (array): ignored"));
  EXPECT_TRUE(LogHas("server_info.server_list[0].open_time is not a number (string): ignored"));
}

TEST_F(LoginVerify, NumbersThatFitNoFieldAreRefusedAndTheRestIsTaken) {
  user().test_accounts_flag = 5;
  user().user_age = 12;
  // The age 99999999999 is numeric text but exceeds a 32-bit integer, so it is ignored like 1e300
  // and the record keeps 12; isInside likewise leaves the 5. stop_pay comes after the refused
  // members and is still taken.
  ASSERT_TRUE(ctrl->AcceptParams(R"({"data":{"token":{"login_time":1e300}},"isInside":1e300,"is_new_player":1e300,)"
                                 R"("user_age":"99999999999","stop_pay":2})",
                                 "acc1"));
  EXPECT_EQ(user().test_accounts_flag, 5);
  EXPECT_EQ(user().user_age, 12);
  EXPECT_FALSE(user().is_new_player.has_value());
  EXPECT_EQ(user().plat_login_time, 0);
  EXPECT_EQ(user().stop_pay, 2);
  EXPECT_TRUE(LogHas("verify reply.isInside is out of range (number): ignored"));
  EXPECT_TRUE(LogHas("verify reply.user_age is out of range (string): ignored"));
}

}  // namespace
