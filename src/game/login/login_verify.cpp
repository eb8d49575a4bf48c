// Sign-in verification with the operator's login service, and what is taken from its reply.
#include "base/log.h"
#include "config/core/startup_config.h"
#include "game/login/client_log.h"
#include "game/login/login_controller.h"
#include "game/login/login_http.h"
#include "game/login/login_store.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "platform/net/md5.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/status.h"
#include "runtime/ui/rich_text_util.h"

namespace {
constexpr int kVerifyTries = 4;

UserVo& User() { return GameVoManager::Instance->GetUserVo(); }

// The fragment goes into the query as it is; anything that would end it or start another part
// of the URL is refused.
bool IsSafeFragment(const std::string& s) {
  for (unsigned char c : s) {
    if (c == '#' || c == ' ' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}
}  // namespace

void LoginController::LoginVerifyByPhp(const std::string& account_name, const std::string& session_id, const std::string& sArg,
                                       std::function<void(bool)> callback_func, int times) {
  if (!GameVoManager::Instance) {
    ErrorLog("[LoginController] no user record: sign-in not verified");
    if (callback_func) callback_func(false);
    return;
  }
  UserVo& user = User();
  user.re_plat_name = account_name;
  login_store::REAL_PLAT_ACCOUNT_NAME.Write(account_name);
  if (MainProber::HasStep2()) {
    MainProber::user_id = account_name;
    MainProber::Step2(600, MainProber::user_id, MainProber::server_id, {GLOBAL_CONFIG.Param("verify_url")});
  }

  if (session_id.empty()) {
    // Only a build that signs in without the channel kit has a development road.
    if (USE_SDK) {
      ErrorLog("[LoginController] sign-in of ", account_name, " has no channel token: refused");
      if (callback_func) callback_func(false);
      return;
    }
    user.plat_is_verify = true;
    user.plat_name = account_name;
    if (callback_func) callback_func(true);
    return;
  }
  if (!IsSafeFragment(sArg)) {
    ErrorLog("[LoginController] the channel argument fragment holds '#', white space or a control character: sign-in refused");
    if (callback_func) callback_func(false);
    return;
  }

  if (times < 1) times = 1;
  std::string endpoint = GLOBAL_CONFIG.Param("verify_url");
  if (times % 2 == 0 && GLOBAL_CONFIG.HasParam("verify_url2")) endpoint = GLOBAL_CONFIG.Param("verify_url2");
  const std::string sign = Md5Hex(account_name + LOGIN_VERIFY_KEY.value());
  const std::string url = endpoint + "?spid=" + HttpClient::UrlEncode(GLOBAL_CONFIG.local_config.channel_id) +
                          "&userid=" + HttpClient::UrlEncode(account_name) + "&token=" + HttpClient::UrlEncode(session_id) +
                          "&" + sArg + "&audit=" + (IS_EXAMINE ? "1" : "0") + "&sign=" + sign +
                          "&phonedevId=" + HttpClient::UrlEncode(PlatformAdapter::GetPhoneDeviceId());
  // Neither the token nor the fragment (the channel's own data) reaches the log.
  Log("[LoginController] verify ", account_name, " at ", endpoint, " (try ", times, ")");

  user.plat_is_verify = false;
  is_login_verifying = true;
  const int seq = ++verify_seq_;
  std::weak_ptr<int> alive = alive_;
  const bool issued = LoginHttpGet(url, [this, alive, seq, account_name, session_id, sArg, callback_func, times](const char* data, long size) {
    if (alive.expired()) return;
    // Dropped: the player went back, or a newer sign-in has its own request out.
    if (!is_login_verifying || seq != verify_seq_) {
      Log("[LoginController] verify reply dropped");
      return;
    }
    is_login_verifying = false;
    if (size <= 0) {
      Log("[LoginController] verify reply empty (try ", times, ")");
      if (times < kVerifyTries) {
        LoginVerifyByPhp(account_name, session_id, sArg, callback_func, times + 1);
      } else if (callback_func) {
        callback_func(false);
      }
      return;
    }
    auto reply = JsonDecode(std::string_view(data, static_cast<size_t>(size)));
    const nlohmann::json* state = nullptr;
    if (reply && reply->is_object()) {
      auto it = reply->find("state");
      if (it != reply->end() && it->is_object()) state = &*it;
    }
    const bool success = state && state->contains("code") &&
                         JsonWhole<int64_t>((*state)["code"]) == static_cast<int64_t>(SDK_LOGIN_CODE::SUCCESS);
    const nlohmann::json* token = nullptr;
    if (success) {
      if (auto d = reply->find("data"); d != reply->end() && d->is_object()) {
        if (auto t = d->find("token"); t != d->end() && t->is_object()) token = &*t;
      }
    }
    if (!success || !token) {
      Log("[LoginController] verify refused for ", account_name, success ? " (no sign-in data)" : "");
      if (callback_func) callback_func(false);
      if (state) {
        // The service's words are shown as they are, never read as markup of the notice.
        const JsonFields st(*state, "[LoginController] verify reply state");
        if (std::optional<std::string> msg = st.Text("msg"); msg && SysMsgCtrl::Instance)
          SysMsgCtrl::Instance->ErrorRemind(RichTextUtil::EscapeRichText(*msg));
      }
      return;
    }
    // The account data first: a reply whose account cannot be settled signs nobody in.
    if (!AcceptParams(reply->dump(), account_name)) {
      if (callback_func) callback_func(false);
      return;
    }
    m_nAcceptDataTime = Status::NowTime;
    if (auto si = reply->find("server_info"); si != reply->end() && !si->is_null()) {
      // A server information that cannot be used leaves the one in use (the built-in list).
      if (auto info = ParseServerInfo(si->dump())) GLOBAL_CONFIG.server_info = std::move(*info);
    }
    if (callback_func) callback_func(true);
  });
  if (SdkManager::Instance) SdkManager::Instance->GetPlayerAgeInfoByLogin();
  if (!issued) {
    is_login_verifying = false;
    ErrorLog("[LoginController] verify request not issued");
    if (callback_func) callback_func(false);
  }
}

bool LoginController::AcceptParams(const std::string& reply_json, const std::string& verified_name) {
  auto reply = JsonDecode(reply_json);
  if (!reply || !reply->is_object() || !GameVoManager::Instance) return false;
  const nlohmann::json& r = *reply;
  const nlohmann::json* token = nullptr;
  if (auto d = r.find("data"); d != r.end() && d->is_object()) {
    if (auto t = d->find("token"); t != d->end() && t->is_object()) token = &*t;
  }
  if (!token) return false;
  // Absent and false are skipped; 0 and "" are taken; a value of another type is refused.
  const JsonFields f(r, "[LoginController] verify reply", true);

  // The account the game server will be told. A reply without one signs in the name that was
  // verified; one that is not a text, or nothing to fall back on, signs nobody in: an empty or
  // made-up account never reaches the game server.
  std::string account = verified_name;
  if (f.Find("account")) {
    const std::optional<std::string> text = f.Text("account");
    if (!text) {
      ErrorLog("[LoginController] verify reply account is not a text: sign-in refused");
      return false;
    }
    if (!text->empty()) account = *text;
  } else {
    Log("[LoginController] verify reply has no account: signing in as the verified name");
  }
  if (account.empty()) {
    ErrorLog("[LoginController] verify reply gives no account and no name was verified: sign-in refused");
    return false;
  }

  UserVo& user = User();
  std::string taken;
  auto note = [&taken](const char* name) { taken += std::string(taken.empty() ? "" : ", ") + name; };
  user.plat_name = account;
  login_store::PRVE_ACCOUNT_NAME.Write(user.plat_name);
  ClentLogManager::SendPhpUserName(ClientLog::PhpUserName, user.plat_name);
  note("account");

  {
    const JsonFields t(*token, "[LoginController] verify reply data.token");
    auto field = [&t](const char* k) { return t.Text(k).value_or(std::string()); };
    SetLoginUserData(user.plat_name, {field("account_type"), field("fcm_flag"), field("login_time"), field("login_sign")});
  }
  if (auto n = f.Whole<int>("isInside")) {
    user.test_accounts_flag = *n;
    login_store::TEST_ACCOUNTS_FLAG.Write(user.test_accounts_flag);
    note("isInside");
  }
  if (auto v = f.Text("user_token")) {
    user.user_token = *v;
    login_store::USER_TOKEN.Write(user.user_token);
  }
  if (auto v = f.Text("superQQ")) {
    user.is_show_qq_num = *v;
    login_store::SUPER_QQ.Write(user.is_show_qq_num);
    note("superQQ");
  }
  if (f.Find("is_new_player")) {
    // A value that is not a number is kept as "nothing" (the empty text in the data cache).
    std::optional<int> n = f.Whole<int>("is_new_player");
    user.is_new_player = n;
    login_store::IS_NEW_PLAYER.Write(n ? std::optional<int64_t>(*n) : std::nullopt);
    note("is_new_player");
  }
  if (auto v = f.Text("chargeConfig")) {
    user.chargeConfig = *v;
    login_store::CHARGE_CONFIG.Write(user.chargeConfig);
    note("chargeConfig");
  }
  if (auto v = f.Text("qrv_user_id")) {
    user.re_plat_name = *v;
    login_store::REAL_PLAT_ACCOUNT_NAME.Write(user.re_plat_name);
    note("qrv_user_id");
  }
  if (auto n = f.Whole<int>("is_new_register")) {
    user.is_new_register = *n;
    note("is_new_register");
  }
  if (auto n = f.Whole<int>("register_type")) {
    user.register_type = *n;
    note("register_type");
  }
  if (auto n = f.Whole<int>("user_age")) {
    user.user_age = *n;
    login_store::REAL_USER_AGE.Write(std::to_string(*n));
    note("user_age");
  }
  if (auto n = f.Whole<int>("user_age_server_flag")) {
    user.user_age_server_flag = *n;
    login_store::REAL_USER_AGE_SERVER_FLAG.Write(std::to_string(*n));
    note("user_age_server_flag");
  }
  if (auto n = f.Whole<int>("stop_pay")) {
    user.stop_pay = *n;
    login_store::STOP_PAY.Write(std::to_string(*n));
    note("stop_pay");
  }
  // The user token and the session key only as present or absent.
  Log("[LoginController] AcceptParams: ", taken, "; user_token ", user.user_token.empty() ? "absent" : "present",
      "; plat_session_key ", user.plat_session_key.empty() ? "absent" : "present");
  return true;
}

void LoginController::SetLoginUserData(const std::string& account_name, const LoginToken& token) {
  UserVo& user = User();
  user.plat_is_verify = true;
  user.plat_account_type = static_cast<int>(login_store::ParseNumber(token.account_type).value_or(0));
  user.plat_fcm = static_cast<int>(login_store::ParseNumber(token.fcm_flag).value_or(0));
  user.plat_login_time = login_store::ParseNumber(token.login_time).value_or(0);
  user.plat_session_key = token.login_sign;
  user.plat_name = account_name;
  login_store::PRVE_PLAT_ACCOUNT_TYPE.Write(token.account_type);
  login_store::PRVE_PLAT_FCM.Write(token.fcm_flag);
  login_store::PRVE_PLAT_LOGIN_TIME.Write(token.login_time);
  login_store::PRVE_PLAT_SESSION_KEY.Write(token.login_sign);
}
