// The reconnection state that the login messages share with the disconnect handling, the
// rebuild of the user record from the data cache, the connection-failure dialog and the server
// status rule.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/login/login_controller.h"
#include "game/login/login_store.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/status.h"

bool LoginController::GetIsReConnectIng() const {
  return !login_store::PRVE_ACCOUNT_NAME.Read().empty() && login_store::IS_RECONNECT_ING.IsTrue();
}

void LoginController::Reconnect() {
  if (!GameVoManager::Instance) return;
  using namespace login_store;
  UserVo& u = GameVoManager::Instance->GetUserVo();
  u.plat_name = PRVE_ACCOUNT_NAME.Read();
  u.plat_server_id = static_cast<int>(PRVE_SRVER_ID.Read(0));
  u.line_id = static_cast<int>(PRVE_LINE_ID.Read(0));
  u.real_server_id = static_cast<int>(REAL_SERVER_ID.Read(1));
  u.plat_account_type = static_cast<int>(ParseNumber(PRVE_PLAT_ACCOUNT_TYPE.Read()).value_or(0));
  u.plat_fcm = static_cast<int>(ParseNumber(PRVE_PLAT_FCM.Read()).value_or(0));
  u.plat_login_time = ParseNumber(PRVE_PLAT_LOGIN_TIME.Read()).value_or(0);
  u.plat_session_key = PRVE_PLAT_SESSION_KEY.Read();
  u.test_accounts_flag = static_cast<int>(TEST_ACCOUNTS_FLAG.Read(0));
  u.is_show_qq_num = SUPER_QQ.Read();
  auto new_player = IS_NEW_PLAYER.Read();
  u.is_new_player = new_player ? std::optional<int>(static_cast<int>(*new_player)) : std::nullopt;
  u.chargeConfig = CHARGE_CONFIG.Read();
  u.re_plat_name = REAL_PLAT_ACCOUNT_NAME.Read();
  u.plat_server_name = PLAT_SERVER_NAME.Read();
  u.user_age = static_cast<int>(ParseNumber(REAL_USER_AGE.Read()).value_or(0));
  u.user_age_server_flag = static_cast<int>(ParseNumber(REAL_USER_AGE_SERVER_FLAG.Read()).value_or(0));
  u.stop_pay = static_cast<int>(ParseNumber(STOP_PAY.Read()).value_or(0));
  u.user_token = USER_TOKEN.Read();
  if (auto cross = ReadCrossServerInfo()) {
    // Field 2 is the cross server's name (the server list builds its record from the same
    // fields); the account's platform name stays the one restored above.
    u.plat_server_id = static_cast<int>(cross->server_id);
    u.plat_server_name = cross->name;
  }
  if (std::string info = SERVER_INFO.Read(); !info.empty()) {
    if (auto parsed = ParseServerInfo(info)) GLOBAL_CONFIG.server_info = std::move(*parsed);
    else ErrorLog("[LoginController] SERVER_INFO of the data cache is not an object; the start-up server list stays");
  }
  u.plat_is_verify = true;
  Log("[LoginController] reconnect: ", u.plat_name, " server ", u.plat_server_id, " line ", u.line_id);
  loginview->Reconnect();
}

void LoginController::ReconnectSuccess() {
  if (!GetIsReConnectIng()) return;
  EndReconnect();
}

void LoginController::ReconnectFail() {
  if (!GetIsReConnectIng()) return;
  loginview->Open();
  AgentLoginViewOpen(false);
  loginview->SetLoginVisible(false, true);
  EndReconnect();
}

void LoginController::EndReconnect() {
  login_store::IS_RECONNECT_ING.Write(false);
  login_store::IS_RESELECTROLE.Write(false);
  login_store::CROSS_SERVER_INFO.Write("");
  login_store::SERVER_INFO.Write("");
}

void LoginController::SetReconnectInfo() {
  login_store::GUA_JI_TYPE.Write(static_cast<int64_t>(GuajiCache::guaji_type));
  login_store::IS_RECONNECT_ING.Write(true);
  if (LoginCrossCtrl::Instance) LoginCrossCtrl::Instance->ResetCrossState();
}

void LoginController::ShowWaitingEffect(bool) {
  // The road shows no waiting indicator; callers keep calling this where one would show.
}

void LoginController::RecreateLoginWindows() {
  LoginWindowFactory& f = LoginWindowFactory::Current();
  createroleview = f.role_create_view();
  agent_login_view = f.agent_login_view();
  AgentLoginViewOpen(false);
  loginview = f.login_view();
  loginview->Open();
}

void LoginController::OpenFailAlert(const std::string& text) {
  RemoveWaitingEffect();
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer();
  if (!fail_alert) {
    fail_alert = LoginWindowFactory::Current().alert();
    const std::string relogin = Language::Instance ? Language::Instance->Text("Login", "ReLogin") : "";
    const std::string end_game = Language::Instance ? Language::Instance->Text("Login", "EndGame") : "";
    fail_alert->SetOkLabel(relogin);
    fail_alert->SetCancelLabel(end_game);
    std::weak_ptr<int> alive = alive_;
    fail_alert->SetOkFunc([this, alive] {
      if (!alive.expired()) RecreateLoginWindows();
      return true;
    });
    fail_alert->SetCancelFunc([] {
      if (NativeAdapter* n = NativeAdapter::getInstance()) n->endGame();
    });
  }
  fail_alert->SetText(text);
  fail_alert->Open(2, false);
}

int LoginController::GetServerStatus(const ServerRecord& server) const {
  int64_t now = GLOBAL_CONFIG.server_info.server_time;
  if (m_nAcceptDataTime) now += static_cast<int64_t>(Status::NowTime - *m_nAcceptDataTime);
  if (server.open_time && now < *server.open_time) return ServerStatus::NoOpenServer;
  if (server.pause_time > 0 && now < server.pause_time) return ServerStatus::pauseServer;
  if (server.flag == ServerStatus::NewServer) return ServerStatus::NewServer;
  return ServerStatus::HotServer;
}
