// Server lock, the game-server connection and the login messages up to the role's login.
#include "base/log.h"
#include "base/settings.h"
#include "config/core/startup_config.h"
#include "config/text/text_tables.h"
#include "game/login/agent_adapter.h"
#include "game/login/client_log.h"
#include "game/login/login_controller.h"
#include "game/login/login_http.h"
#include "game/login/login_store.h"
#include "game/login/sdk_manager.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "platform/net/md5.h"
#include "runtime/models/game_vo_manager.h"

namespace {
// Failed connects in a row before the retries stop and the failure dialog opens. A login request
// left unanswered counts as one of them.
constexpr int kConnectFailLimit = 5;
constexpr double kRetryDelay = 1.0;
constexpr double kRetryConnectLimit = 3;
// Seconds the login request may wait for its answer when the settings give no other.
constexpr long long kLoginAnswerLimit = 10;

// Gives an empty string while no Language instance exists, so callers need no check of their own.
std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}
void Remind(const std::string& text) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
}
}  // namespace

// The login and account creation requests both take the password from here, so they send the same
// digest as long as the setting stays unchanged.
std::string LoginController::LoginPassword() const { return Md5Hex(Settings::GetString("login_password")); }

// One dialog serves the server lock and the refused login: it is made at first use and kept. Text
// and ok function are replaced before each opening, so the ok function of an earlier caller cannot
// run for a later message.
void LoginController::OpenLockAlert(const std::string& text, std::function<bool()> ok) {
  if (!lock_alert) lock_alert = LoginWindowFactory::Current().alert();
  lock_alert->SetText(text);
  lock_alert->SetOkFunc(std::move(ok));
  lock_alert->Open(1, false);
}

// Asks the service whether the server is open and reports through callback_func. A query that
// cannot be sent gives true, an empty or failed answer gives false, and a whole number of 1 or
// more gives true. With any other reply, such as 0 or text that is no number, the lock dialog
// opens and callback_func is not called at all, so a caller must not rely on always hearing back.
void LoginController::LoginLockByPhp(int serverId, std::function<void(bool)> callback_func) {
  UserVo* user = GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr;
  const std::string endpoint = GLOBAL_CONFIG.Param("act_url");
  if (!user || endpoint.empty()) {
    // A query that cannot be issued lets the player in.
    if (callback_func) callback_func(true);
    return;
  }
  std::string appid = "0";
  if (SdkManager::Instance) {
    if (auto id = SdkManager::Instance->GetAppId(); id && !id->empty()) appid = *id;
  }
  // The sign is computed over the account name as it stands, while the username field carries the
  // URL-encoded form. Signing the encoded form would give another digest for names with escaped
  // characters.
  const std::string url = endpoint + "?spid=" + HttpClient::UrlEncode(GLOBAL_CONFIG.local_config.channel_id) +
                          "&sign=" + Md5Hex(user->re_plat_name + LOGIN_VERIFY_KEY.value()) + "&appid=" + HttpClient::UrlEncode(appid) +
                          "&serverid=" + std::to_string(serverId) + "&username=" + HttpClient::UrlEncode(user->re_plat_name);
  Log("[LoginController] server lock query for server ", serverId);
  // Captured weakly: a shared copy inside the lambda would keep the count above zero, and the
  // check would never notice that the controller is gone.
  std::weak_ptr<int> alive = alive_;
  const bool issued = LoginHttpGet(url, [this, alive, callback_func](const char* data, long size) {
    if (alive.expired()) return;
    // This test must come before the reply is read, because a negative size cast to size_t would
    // become a huge length.
    if (size <= 0) {
      if (callback_func) callback_func(false);
      return;
    }
    // A number, or a number written as text, read as the verification reply reads them.
    auto v = JsonDecode(std::string_view(data, static_cast<size_t>(size)));
    // Preset for a reply that does not parse, since JsonWhole, which is handed the address of this
    // reason, runs only for one that does.
    const char* why = "is not a JSON value";
    const std::optional<int64_t> n = v ? JsonWhole<int64_t>(*v, &why) : std::nullopt;
    if (n && *n >= 1) {
      if (callback_func) callback_func(true);
      return;
    }
    if (!n) Log("[LoginController] server lock reply ", why, ": the server counts as locked");
    // Locked: the dialog has no way past it; the player stays on the server list.
    OpenLockAlert(LangText("Common", "LockServer"), [] { return true; });
  });
  if (!issued && callback_func) callback_func(true);
}

// Takes the outcome of every connect, and also of a login left unanswered, which
// OnLoginAnswerTimeout reports as false. Failures 1 to 4 show a reminder and schedule another try;
// the fifth reaches kConnectFailLimit and ends in the dialog.
void LoginController::OnConnectGameServer(bool is_succ) {
  if (is_succ) {
    // The run of failures ends when the server answers the login (OnLoginAnswered), not here:
    // a server that takes connections and never answers must still reach the dialog.
    SendLoginReq();
    return;
  }
  ++game_server_connect_times;
  Log("[LoginController] game server connect failed (", game_server_connect_times, ")");
  if (game_server_connect_times >= kConnectFailLimit) {
    // Drops a retry that may still be pending, so no connect starts behind the open dialog.
    retry_connect_.Reset();
    ReconnectFail();
    OpenFailAlert(LangText("Login", "ConnectGameServerFailTip"));
    return;
  }
  Remind(LangText("Login", "ReconnectGameServer") + std::to_string(game_server_connect_times));
  std::weak_ptr<int> alive = alive_;
  retry_connect_ = GlobalTimerQuest::AddDelayTimer(
      [alive] {
        if (alive.expired() || !GameNet::Instance) return;
        GameNet::Instance->AsyncConnectGameServer(kRetryConnectLimit);
      },
      kRetryDelay);
}

// Sends the account and the chosen server, then starts the wait for an answer. If one of the three
// singletons is missing, nothing is sent and no timer starts.
void LoginController::SendLoginReq() {
  if (!GameVoManager::Instance || !ProtocolPool::Instance || !GameNet::Instance) return;
  const UserVo& user = GameVoManager::Instance->GetUserVo();
  auto& req = ProtocolPool::Instance->GetProtocol<CSLoginReq>();
  req.account = user.plat_name;
  req.password = LoginPassword();
  req.server_span_id = user.plat_server_id;
  req.server_id = user.real_server_id;
  req.line_id = user.line_id;
  req.session_key = user.plat_session_key;
  req.EncodeAndSend(GameNet::Instance->GetGameServerNetId());
  // A server that takes the connection and never answers must not hold the player: without an
  // answer in time the connection goes the way of a failed connect (count, retry, dialog).
  const double limit = static_cast<double>(Settings::GetInt("login_request_timeout", kLoginAnswerLimit));
  std::weak_ptr<int> alive = alive_;
  // The setting counts only above zero: 25 waits 25 seconds, while 0 or -5 falls back to the
  // default of 10.
  login_answer_timeout_ = GlobalTimerQuest::AddDelayTimer(
      [this, alive] {
        if (!alive.expired()) OnLoginAnswerTimeout();
      },
      limit > 0 ? limit : kLoginAnswerLimit);
  // Server and line are remembered as soon as the request is out, so a login that is refused
  // afterwards is remembered too.
  login_store::last_login_server.Write(user.plat_server_id);
  login_store::last_login_line.Write(user.line_id);
  Log("[LoginController] login request: ", user.plat_name, " server ", user.plat_server_id, " line ", user.line_id);
}

// Both answer handlers call this first, because a refusal is an answer as well. Stopping the timer
// keeps it from closing a connection that has already replied.
void LoginController::OnLoginAnswered() {
  login_answer_timeout_.Reset();
  // A connection that got an answer ends the run of failures, so a later reconnection gets its
  // full number of tries.
  ResetConnectCount();
}

void LoginController::OnLoginAnswerTimeout() {
  login_answer_timeout_.Reset();
  GameNet* net = GameNet::Instance;
  // Without a live connection there is nothing to close, and counting here could add a second
  // failure for the same loss.
  if (!net || !net->IsGameServerConnected()) return;
  ErrorLog("[LoginController] the game server did not answer the login request in time: connection closed");
  // Closed silently (the disconnect handling has nothing to add), then counted as a failed
  // connect; the road keeps the state it had.
  const int state = login_state;
  net->DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  // OnDisconnectGameServer sets LOGIN_STATE_PLAT_LOGIN even for the silent reason, so the saved
  // state is written back after the close.
  login_state = state;
  // Comes after the close, so that a retry starts from a closed connection. With two failures
  // counted before, this makes three and schedules a retry; with four, it opens the dialog.
  OnConnectGameServer(false);
}

// Unlike the login request, this one starts no answer timer and remembers no server.
void LoginController::SendCreateAccountReq() {
  if (!GameVoManager::Instance || !ProtocolPool::Instance || !GameNet::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCreateAccountReq>();
  req.account = GameVoManager::Instance->GetUserVo().plat_name;
  req.password = LoginPassword();
  req.EncodeAndSend(GameNet::Instance->GetGameServerNetId());
}

// The answer runs through OnRoleListAck, as the list after a login does, so asking again can log a
// role in and not just refresh the list.
void LoginController::SendRoleListReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSRoleListReq>().EncodeAndSend();
}

// An FCM_LIMITED refusal opens a dialog whose button restarts the client; any other code only
// shows a reminder.
void LoginController::OnLoginFailAck(const SCLoginFailAck& msg) {
  OnLoginAnswered();
  Log("[LoginController] login refused, code ", msg.error_code);
  RemoveWaitingEffect();
  if (msg.error_code == TAG_LOGIN_OP_ERROR::FCM_LIMITED) {
    OpenLockAlert(LangText("Login", "UseAddition"), [] {
      // Both flags are cleared before the restart, because StartLogin and OnRoleListAck read them
      // and would otherwise treat the next login as a reconnection or a reselection.
      login_store::IS_RECONNECT_ING.Write(false);
      login_store::IS_RESELECTROLE.Write(false);
      if (ReStart) ReStart();
      return true;
    });
    return;
  }
  // The player sees why: the reason's own text, else the common one with the code.
  std::string text;
  if (Language::Instance) {
    // Looks the text up by the numeric code. If code 7 has no text of its own, the player gets the
    // common one with 7 filled in.
    text = Language::Instance->TextAt({"Login", "LoginFailReason", static_cast<int64_t>(msg.error_code)});
    if (text.empty()) text = Language::Instance->Format("Login", "LoginFailGeneric", msg.error_code);
  }
  Remind(text);
}

// Chooses the next step from the list: no roles opens role creation, a current role or a
// reconnection goes straight to the role login, and everything else opens role selection.
// IS_RESELECTROLE overrules the direct login even when a current role is set.
void LoginController::OnRoleListAck(const SCRoleListAck& msg) {
  OnLoginAnswered();
  if (!GameVoManager::Instance) return;
  UserVo& user = GameVoManager::Instance->GetUserVo();
  ClentLogManager::Log(ClientLog::GetRoleList);
  ClentLogManager::SendIsIosFunc();
  if (msg.role_count == 0) {
    user.ClearRoleList();
    user.SetMinCamp(msg.min_camp);
    RemoveWaitingEffect();
    DoOpenCreateRoleView();
    // Makes the list that follows the creation log SendLogin once: that list contains create_role,
    // the role becomes current, DoLogin runs and the flag is cleared.
    IsFirstRole = true;
    return;
  }
  ClentLogManager::Log(ClientLog::ChooseRoleBegin);
  // The list can arrive more than once in a login, for instance after a role was created; without
  // clearing, its roles would be added again.
  user.ClearRoleList();
  user.SetMinCamp(msg.min_camp);
  user.account_id = msg.account_id;
  for (const RoleListRecord& r : msg.role_list) {
    RoleListVo vo;
    vo.role_id = r.role_id;
    vo.role_name = r.role_name;
    vo.prof = r.prof;
    vo.sex = r.sex;
    vo.level = r.level;
    user.AddRole(vo);
    if (!create_role.empty() && r.role_name == create_role) user.SetNowRole(r.role_id);
  }
  // Both flags are read before ReconnectSuccess runs, so the branches below decide on the values
  // that held when the list arrived.
  const bool reconnecting = login_store::IS_RECONNECT_ING.IsTrue();
  const bool reselect = login_store::IS_RESELECTROLE.IsTrue();
  const int64_t now_role = login_store::SET_NOW_ROLE.Read(0);
  // Runs after the loop, so on a reconnection the stored role wins over one matched by
  // create_role. A stored 0 means no role and changes nothing.
  if (reconnecting && now_role > 0 && !reselect) user.SetNowRole(now_role);

  if ((user.GetNowRole() > 0 || reconnecting) && !reselect) {
    if (reconnecting) ReconnectSuccess();
    DoLogin(true);
    if (IsFirstRole) {
      ClentLogManager::Log(ClientLog::SendLogin);
      IsFirstRole = false;
    }
    return;
  }
  if (reselect) ReconnectSuccess();
  RemoveWaitingEffect();
  DoOpenCombineSelectRoleView();
}

// Moves the road to loading. With false, the state and the screen change but no request goes out,
// which suits a role that is already logged in.
void LoginController::DoLogin(bool isReqLogin) {
  login_state = LOGIN_STATE_LOADING;
  RemoveWaitingEffect();
  if (loginview->IsOpen()) loginview->OpenLoading();
  if (isReqLogin) SendLoginRoleReq();
}

void LoginController::SendLoginRoleReq() {
  if (!GameVoManager::Instance || !ProtocolPool::Instance) return;
  const UserVo& user = GameVoManager::Instance->GetUserVo();
  const RoleListVo* role = user.GetNowRoleInfo();
  if (!role) return;
  int bIsReg = 1;
  SdkManager* sdk = SdkManager::Instance;
  // The value drops to 0 only when the addiction check is in use, the age flag is set, and the age
  // is missing or not above 0. An age of 18 gives 1, and so does a channel without the check.
  if (sdk && sdk->IsUseAddiction() && sdk->GetServerUserAgeFlag(1)) bIsReg = sdk->GetUseAgeInfo().value_or(0) > 0 ? 1 : 0;
  auto& req = ProtocolPool::Instance->GetProtocol<CSLoginRoleReq>();
  req.account_id = user.account_id;
  req.role_id = role->role_id;
  req.sDevice_id = PlatformAdapter::GetPhoneDeviceId();
  req.bIsReg = bIsReg;
  req.EncodeAndSend();
}

void LoginController::DoOpenCreateRoleView() {
  createroleview->Open();
  createroleview->OpenRoleCreate();
  login_state = LOGIN_STATE_CREATE_ROLE;
}

void LoginController::DoOpenCombineSelectRoleView() {
  combine_select_role_view->Open();
  combine_select_role_view->OpenRoleSelect();
  // Role selection has no state of its own and shares the one of role creation.
  login_state = LOGIN_STATE_CREATE_ROLE;
}

void LoginController::CreateRoleViewReturnLogin() {
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  // Set after the disconnect, whose handler writes LOGIN_STATE_PLAT_LOGIN. The silent reason keeps
  // that handler from opening a dialog.
  login_state = LOGIN_STATE_SERVER_LIST;
  loginview->FlushLoginVisible(true, true);
  loginview->FlushRecommond();
}

// The role's data shows that the login went through, so selection and the lost-connection dialog
// close. After TryEnterGameServer, which sends its request without DoLogin, the loading state
// begins here.
void LoginController::OnRecvMainRoleInfo() {
  combine_select_role_view->Close();
  if (disconnect_alert && disconnect_alert->IsOpen()) disconnect_alert->Close();
  DoLogin(false);
}
