#pragma once
// LoginController: the one controller of the login road. It owns the road's windows (through
// the ports of login_ports.h), keeps the login state, verifies the channel sign-in with the
// operator's login service, asks the server lock, reacts to the game-server connection, sends
// the login and role login requests and handles the role list.
//
// Files: login_controller.cpp (construction, states, start, windows), login_verify.cpp (sign-in
// verification and what is taken from the reply), login_connect.cpp (server lock, connection,
// login messages, role list), login_reconnect.cpp (the reconnection state it shares with the
// disconnect handling, the failure dialog, server status), login_disconnect.cpp (role requests,
// every kind of lost connection, the reconnection by the player, the cross-server transfer
// screen).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "game/login/cross_state.h"
#include "game/login/global_config.h"
#include "game/login/login_ports.h"
#include "protocol/login_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/timer_quest.h"

class SdkManager;

namespace TAG_LOGIN_OP_ERROR {
enum : int {
  SUCCESS = 0, PASSWD_ERROR = 1, NOACCOUNT = 2, IS_ONLINE = 3, SERVER_BUSY = 4, SERVER_CLOSE = 5,
  SESSION_SERVER_ERROR = 6, SERVER_NOT_EXISTING = 7, FCM_LIMITED = 8, SESSION_SERVER_CLOSE = 9,
  DB_SERVER_CLOSE = 10, LOGIN_IP_LIMIT = 11, IP_ERROR = 12, IP_TOO_MANY_CONNECT = 13, IP_MD5_ERROR = 14,
  SIGN_OUTOF_DATE = 15, TIME_FORMAT_ERROR = 16, ACCOUNT_SEAL = 17,
};
}
namespace TAG_NAME_SERVER_OP_ERROR {
enum : int { SUCCESS = 0, INVALID_NAME = 1, DATA_BASE_ERROR = 2, DATA_BASE_CALL_ERROR = 3, NAMEINUSE = 4, TIME_OUT = 65535 };
}
namespace ERROR_DEFINITION {
enum : int {
  NOERR = 0, SQL = 101, SESS = 102, GAMESER = 103, DATASAVE = 104, SELACTOR = 105, NOGATE = 106, NOUSER = 107,
  SEX = 108, NORANDOMNAME = 109, ZY = 110, JOB = 111, GUILD = 112, SELSERVER = 113, SQL_NOT_CONNECT = 114,
  PASSWD_ERR = 115, PASSWD_EXIST = 116,
};
}
namespace CloseType {
enum : int { CT_ACTORDEL = 0, CT_OTHERLOGIN = 1, CT_NORMALLOGIN = 2, CT_CLIENTOUTTIME = 3, CT_USEWAIGUA = 4, CT_GMKICKOUT = 5 };
}
namespace SDK_LOGIN_CODE {
inline constexpr int SUCCESS = 1;
}

inline constexpr int Auto_ReStart_Time = 5;
inline constexpr int LOGIN_STATE_PLAT_LOGIN = 0;
inline constexpr int LOGIN_STATE_SERVER_LIST = 1;
inline constexpr int LOGIN_STATE_CREATE_ROLE = 2;
inline constexpr int LOGIN_STATE_LOADING = 3;

// Set only by StartLogin: the road started while a reconnection to a cross server is under way.
inline bool IS_ON_CROSSSERVER = false;

// What LoginView.ServerStatus names.
namespace ServerStatus {
enum : int { HotServer = 1, NewServer = 2, NoOpenServer = 3, TestServer = 4, pauseServer = 5 };
}

class LoginController : public BaseController, public Singleton<LoginController> {
 public:
  LoginController();
  ~LoginController() override;

  // --- start and states
  void StartLogin();
  bool IsOnCrossServer() const { return IS_ON_CROSSSERVER; }
  int GetLoginState() const { return login_state; }
  void SetLoginState(int state) { login_state = state; }
  void ResetConnectCount() { game_server_connect_times = 0; }

  // --- sign-in and verification
  // account_name: the channel account; session_id: the channel sign-in token ("" on the
  // development road); sArg: the channel's argument fragment of the verification query.
  void LoginPlatSucc(const std::string& account_name, const std::string& session_id = "", const std::string& sArg = "");
  void LoginVerifyByPhp(const std::string& account_name, const std::string& session_id, const std::string& sArg,
                        std::function<void(bool)> callback_func, int times = 1);
  // Takes the reply's account data (a JSON object's text); `verified_name` is the account that
  // was verified, which signs in when the reply names none. False, with nothing taken, when the
  // reply has no token object (a successful reply must carry one) or no usable account.
  bool AcceptParams(const std::string& reply_json, const std::string& verified_name);
  // The reply's data.token, each value as the service wrote it.
  struct LoginToken {
    std::string account_type, fcm_flag, login_time, login_sign;
  };
  void SetLoginUserData(const std::string& account_name, const LoginToken& token);
  bool CallLoginBack();
  bool IsLoginVerifying() const { return is_login_verifying; }

  // --- account login window
  void AgentLoginViewOpen(bool only_visible);
  void AgentLoginViewClose(bool only_hide);
  bool AgentLoginViewIsOpen() const;

  // --- server lock, connection and login messages
  void LoginLockByPhp(int serverId, std::function<void(bool)> callback_func);
  void OnConnectGameServer(bool is_succ);
  void SendLoginReq();
  void SendCreateAccountReq();
  void SendRoleListReq();
  void SendLoginRoleReq();
  void OnLoginFailAck(const SCLoginFailAck& msg);
  void OnRoleListAck(const SCRoleListAck& msg);
  void DoLogin(bool isReqLogin);
  void DoOpenCreateRoleView();
  void DoOpenCombineSelectRoleView();
  void CreateRoleViewReturnLogin();
  void OnRecvMainRoleInfo();

  // --- role requests
  void SendCreateRole(const std::string& role_name, int prof, int sex);
  void SendDelRoleReq(int64_t role_id);
  // Logs the chosen role in; without a record nothing happens.
  void TryEnterGameServer(const RoleListVo* role_vo);
  void OnCreateRoleAck(const SCCreateRoleAck& msg);
  void OnDelRoleAck(const SCDelRoleAck& msg);
  void ExitReq() {}

  // --- lost connections
  void OnDisconnectServerNotice(const SCDisconnectServerNotice& msg);
  void OnDisconnectGameServer(int disconnect_reason);
  // The player's reconnection: what the connect call returns.
  bool DisReconnect();
  // The cross-server transfer screen with its countdown.
  void ShowCrossKingBattleLoading();
  LoginAlertPort* GetDisconnectAlert() { return disconnect_alert.get(); }

  // --- reconnection state shared with the disconnect handling
  bool GetIsReConnectIng() const;
  void Reconnect();
  void ReconnectSuccess();
  void ReconnectFail();
  void EndReconnect();
  void SetReconnectInfo();
  void OpenFailAlert(const std::string& text);
  void ShowWaitingEffect(bool is_force_show = false);
  void RemoveWaitingEffect() {}
  int GetServerStatus(const ServerRecord& server) const;

  // --- windows and dialogs (tests and the windows reach them here)
  LoginViewPort* GetLoginView() { return loginview.get(); }
  AgentLoginViewPort* GetAgentLoginView() { return agent_login_view.get(); }
  RoleCreateViewPort* GetRoleCreateView() { return createroleview.get(); }
  RoleSelectViewPort* GetRoleSelectView() { return combine_select_role_view.get(); }
  LoginAlertPort* GetLockAlert() { return lock_alert.get(); }
  LoginAlertPort* GetFailAlert() { return fail_alert.get(); }
  int GetConnectTimes() const { return game_server_connect_times; }
  std::optional<double> GetAcceptDataTime() const { return m_nAcceptDataTime; }

  // What restarts the client: the program (ClientApp) sets it for its lifetime; unset, a restart
  // is logged and play goes on.
  static inline std::function<void()> ReStart;
  // The module controller's reset of the controllers on its reset list: ModulesController, which
  // sits above every feature, sets it while it lives; unset, nothing is reset.
  static inline std::function<void()> ResetCtrAry;
  // A channel build's own restart (in place of "call_sdk_logout" and ReStart): the channel kit of
  // such a build sets it; the desktop has none, so the default restart runs.
  static inline std::function<void()> OnClickRestartGame;
  // Told when a kick or a second login ends play on a cross server: a channel build's role side
  // sets it; the desktop keeps the role record as it is, which the restart rebuilds anyway.
  static inline std::function<void()> OnReturnLogin;

 private:
  void OpenLockAlert(const std::string& text, std::function<bool()> ok);
  std::string LoginPassword() const;
  void RecreateLoginWindows();
  // The client restarts after a deleted role or a login elsewhere.
  void RestartGame();

  std::unique_ptr<LoginViewPort> loginview;
  std::unique_ptr<RoleCreateViewPort> createroleview;
  std::unique_ptr<RoleSelectViewPort> combine_select_role_view;
  std::unique_ptr<AgentLoginViewPort> agent_login_view;
  std::unique_ptr<LoginAlertPort> disconnect_alert, fail_alert, lock_alert;
  std::unique_ptr<SdkManager> own_sdk_manager_;

  int login_state = LOGIN_STATE_PLAT_LOGIN;
  bool is_login_verifying = false;
  std::optional<double> m_nAcceptDataTime;
  int game_server_connect_times = 0;
  std::string create_role;
  bool IsFirstRole = false;
  int verify_seq_ = 0;

  // Answers of HTTP requests and timers check this before touching the controller.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  ScopedQuest retry_connect_;
  // Runs while the login request waits for its answer (the role list or a refusal).
  ScopedQuest login_answer_timeout_;
  void OnLoginAnswerTimeout();
  void OnLoginAnswered();
  int restart_seconds_ = 0;
};
