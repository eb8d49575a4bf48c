// Start of the road, sign-in and verification.
#include <gtest/gtest.h>

#include "game/login/login_host.h"
#include "platform/net/md5.h"

namespace {

class LoginVerify : public LoginHost {
 protected:
  std::vector<bool> outcomes;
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
  EXPECT_FALSE(ctrl->GetAcceptDataTime().has_value());

  USE_SDK = true;
  user().plat_is_verify = false;
  Verify("dev2", "");
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(user().plat_is_verify);
}

TEST_F(LoginVerify, FourTriesOnEmptyRepliesAlternatingEndpoints) {
  for (bool with_second : {false, true}) {
    SCOPED_TRACE(with_second);
    requests.clear();
    outcomes.clear();
    if (with_second) GLOBAL_CONFIG.param_list["verify_url2"] = "http://login2.test/verify";
    Verify("acc1", "tok");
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
  EXPECT_NE(url.find("?spid=dev&userid=%E7%8E%A9%20%E5%AE%B6%26x&token=t%2Bk%2F%3D&plat=ios&ch=7&audit=0&sign=" +
                     Md5Hex(std::string("玩 家&x") + kTestVerifyKey) + "&phonedevId="),
            std::string::npos)
      << url;
  EXPECT_TRUE(ctrl->IsLoginVerifying());
  ctrl->CallLoginBack();

  requests.clear();
  Verify("acc1", "tok", "");  // an empty fragment leaves two ampersands
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].url.find("&token=tok&&audit=0"), std::string::npos);
  ctrl->CallLoginBack();

  for (const char* bad : {"a=1#frag", "a=1 b=2", "a=1\nb", "a=\x01"}) {
    requests.clear();
    outcomes.clear();
    ClearLog();
    Verify("acc1", "tok", bad);
    EXPECT_TRUE(requests.empty()) << bad;
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_TRUE(LogHas("channel argument fragment"));
  }
}

TEST_F(LoginVerify, SecondSignInIgnoredWhileVerifyingAndLateReplyDropped) {
  ctrl->LoginPlatSucc("acc1", "tok");
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_SERVER_LIST);
  ctrl->LoginPlatSucc("acc2", "tok2");
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(Cache("PRVE_ACCOUNT_NAME"), "acc1");

  ctrl->CallLoginBack();  // the player goes back
  Answer(0, VerifyReply());
  EXPECT_FALSE(user().plat_is_verify);
  EXPECT_EQ(view().login_plat_succ_count, 0);
  EXPECT_TRUE(LogHas("verify reply dropped"));

  // A new sign-in: the old request's reply cannot stand in for the new one.
  ctrl->LoginPlatSucc("acc2", "tok2");
  ASSERT_EQ(requests.size(), 2u);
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
  const Case cases[] = {
      {R"({"state":{"code":0,"msg":"账号已封停"}})", "账号已封停"},
      {R"({"state":{"code":2}})", ""},
      {R"({"account":"x"})", ""},
      {"not json", ""},
      {"[1,2]", ""},
      {R"({"state":{"code":1}})", ""},  // success without sign-in data
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    requests.clear();
    outcomes.clear();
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
  Step(5);
  ctrl->LoginPlatSucc("acc1", "CHANNEL-TOKEN-SECRET", "x=1");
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

  for (const char* secret : {"CHANNEL-TOKEN-SECRET", "UTOKEN-SECRET-1", "SESSIONKEY-SECRET-1", kTestVerifyKey})
    EXPECT_FALSE(LogHas(secret)) << secret;
  EXPECT_TRUE(LogHas("user_token present"));
}

TEST_F(LoginVerify, AcceptParamsSkipsAbsentAndFalseButTakesZeroAndEmpty) {
  user().user_token = "old";
  user().chargeConfig = "old";
  user().is_show_qq_num = "old";
  user().test_accounts_flag = 5;
  SetCache("CHARGE_CONFIG", "old");
  ASSERT_TRUE(ctrl->AcceptParams(R"({"data":{"token":{}},"user_token":false,"isInside":0,"chargeConfig":"","is_new_player":"yes"})"));
  EXPECT_EQ(user().user_token, "old");  // false: skipped
  EXPECT_EQ(user().is_show_qq_num, "old");  // absent: skipped
  EXPECT_EQ(user().test_accounts_flag, 0);
  EXPECT_EQ(user().chargeConfig, "");
  EXPECT_EQ(Cache("CHARGE_CONFIG"), "");
  EXPECT_FALSE(user().is_new_player.has_value());
  EXPECT_EQ(Cache("IS_NEW_PLAYER"), "");
  EXPECT_FALSE(ctrl->AcceptParams(R"({"account":"a"})"));  // no token object
}

}  // namespace
