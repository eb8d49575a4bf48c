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

namespace {
constexpr int kVerifyTries = 4;

UserVo& User() { return GameVoManager::Instance->GetUserVo(); }

// A reply value as the text the data cache keeps: texts as they are, numbers in decimal.
std::string JsonText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}
std::optional<int64_t> JsonNumber(const nlohmann::json& v) {
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_float()) return static_cast<int64_t>(v.get<double>());
  if (v.is_string()) return login_store::ParseNumber(v.get<std::string>());
  return std::nullopt;
}
// Absent and false are skipped; 0 and "" are taken.
const nlohmann::json* Taken(const nlohmann::json& reply, const char* key) {
  auto it = reply.find(key);
  if (it == reply.end() || it->is_null() || (it->is_boolean() && !it->get<bool>())) return nullptr;
  return &*it;
}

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
    const bool success = state && JsonNumber(state->value("code", nlohmann::json())) == SDK_LOGIN_CODE::SUCCESS;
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
        auto msg = state->find("msg");
        if (msg != state->end() && msg->is_string() && SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(msg->get<std::string>());
      }
      return;
    }
    m_nAcceptDataTime = Status::NowTime;
    if (auto si = reply->find("server_info"); si != reply->end() && si->is_object()) {
      if (auto info = ParseServerInfo(si->dump())) GLOBAL_CONFIG.server_info = std::move(*info);
    }
    AcceptParams(reply->dump());
    if (callback_func) callback_func(true);
  });
  if (SdkManager::Instance) SdkManager::Instance->GetPlayerAgeInfoByLogin();
  if (!issued) {
    is_login_verifying = false;
    ErrorLog("[LoginController] verify request not issued");
    if (callback_func) callback_func(false);
  }
}

bool LoginController::AcceptParams(const std::string& reply_json) {
  auto reply = JsonDecode(reply_json);
  if (!reply || !reply->is_object() || !GameVoManager::Instance) return false;
  const nlohmann::json& r = *reply;
  UserVo& user = User();
  std::string taken;
  auto note = [&taken](const char* name) { taken += std::string(taken.empty() ? "" : ", ") + name; };

  if (auto* v = Taken(r, "account")) {
    user.plat_name = JsonText(*v);
    login_store::PRVE_ACCOUNT_NAME.Write(user.plat_name);
    ClentLogManager::SendPhpUserName(ClientLog::PhpUserName, user.plat_name);
    note("account");
  }
  const nlohmann::json* token = nullptr;
  if (auto d = r.find("data"); d != r.end() && d->is_object()) {
    if (auto t = d->find("token"); t != d->end() && t->is_object()) token = &*t;
  }
  if (token) {
    auto field = [token](const char* k) {
      auto it = token->find(k);
      return it == token->end() || it->is_null() ? std::string() : JsonText(*it);
    };
    SetLoginUserData(user.plat_name, {field("account_type"), field("fcm_flag"), field("login_time"), field("login_sign")});
  }
  if (auto* v = Taken(r, "isInside")) {
    user.test_accounts_flag = static_cast<int>(JsonNumber(*v).value_or(0));
    login_store::TEST_ACCOUNTS_FLAG.Write(user.test_accounts_flag);
    note("isInside");
  }
  if (auto* v = Taken(r, "user_token")) {
    user.user_token = JsonText(*v);
    login_store::USER_TOKEN.Write(user.user_token);
  }
  if (auto* v = Taken(r, "superQQ")) {
    user.is_show_qq_num = JsonText(*v);
    login_store::SUPER_QQ.Write(user.is_show_qq_num);
    note("superQQ");
  }
  if (auto* v = Taken(r, "is_new_player")) {
    std::optional<int64_t> n = JsonNumber(*v);
    user.is_new_player = n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
    login_store::IS_NEW_PLAYER.Write(n);
    note("is_new_player");
  }
  if (auto* v = Taken(r, "chargeConfig")) {
    user.chargeConfig = JsonText(*v);
    login_store::CHARGE_CONFIG.Write(user.chargeConfig);
    note("chargeConfig");
  }
  if (auto* v = Taken(r, "qrv_user_id")) {
    user.re_plat_name = JsonText(*v);
    login_store::REAL_PLAT_ACCOUNT_NAME.Write(user.re_plat_name);
    note("qrv_user_id");
  }
  if (auto* v = Taken(r, "is_new_register")) {
    user.is_new_register = static_cast<int>(JsonNumber(*v).value_or(0));
    note("is_new_register");
  }
  if (auto* v = Taken(r, "register_type")) {
    user.register_type = static_cast<int>(JsonNumber(*v).value_or(0));
    note("register_type");
  }
  if (auto* v = Taken(r, "user_age")) {
    user.user_age = static_cast<int>(JsonNumber(*v).value_or(0));
    login_store::REAL_USER_AGE.Write(JsonText(*v));
    note("user_age");
  }
  if (auto* v = Taken(r, "user_age_server_flag")) {
    user.user_age_server_flag = static_cast<int>(JsonNumber(*v).value_or(0));
    login_store::REAL_USER_AGE_SERVER_FLAG.Write(JsonText(*v));
    note("user_age_server_flag");
  }
  if (auto* v = Taken(r, "stop_pay")) {
    user.stop_pay = static_cast<int>(JsonNumber(*v).value_or(0));
    login_store::STOP_PAY.Write(JsonText(*v));
    note("stop_pay");
  }
  // The user token and the session key only as present or absent.
  Log("[LoginController] AcceptParams: ", taken, "; user_token ", user.user_token.empty() ? "absent" : "present",
      "; plat_session_key ", user.plat_session_key.empty() ? "absent" : "present");
  return token != nullptr;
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
