/*
 * Carries an enter click from the button to the connection: OnLoginConfirm applies the click
 * cooldown and the server's status checks, CanLoginFunc records the chosen server in the user data
 * and the saved settings, and DoLogin starts the connection. CanLoginFunc may run later, from the
 * lock query's answer. It must fill the shared UserVo before calling DoLogin, which reads the
 * server and line ids back from there. OnLoginBack and CallLoginBack handle the way back.
 */
#include "game/login/login_view_logic.h"

#include <ctime>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/login/agent_adapter.h"
#include "game/login/login_controller.h"
#include "game/login/login_store.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/status.h"

namespace {
constexpr double kEnterClickWait = 3.0;
constexpr double kFirstConnectLimit = 5;

void Remind(const std::string& text) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
}

// The "not open" / "paused" notice: the date of `when` in the device's local time.
std::string DateNotice(int64_t when, const char* notice_key) {
  if (!Language::Instance) return {};
  std::time_t t = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_mon counts from 0, so January is stored as 0 and shown as 1. The finished date then fills
  // the notice text picked by notice_key.
  std::string date = Language::Instance->Format("Login", "ServerOpenTips", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return Language::Instance->Format("Login", notice_key, date);
}
}  // namespace

LoginViewLogic::LoginViewLogic(Ui ui) : ui_(std::move(ui)) {
  unix_now = [] { return static_cast<int64_t>(std::time(nullptr)); };
}

void LoginViewLogic::OnLoginConfirm() {
  const double now = Status::NowTime;
  // After a click at 10.0 the end time is 13.0: a click at 12.9 is dropped without moving it, and
  // one at 13.0 goes on.
  if (click_enter_cd_end_time && *click_enter_cd_end_time - now > 0) return;
  // Armed before the checks: a refused click also waits.
  click_enter_cd_end_time = now + kEnterClickWait;
  if (!cur_server_data || !GameVoManager::Instance || !GameVoManager::Instance->GetUserVo().plat_is_verify) return;
  LoginController* ctrl = LoginController::Instance;
  if (!ctrl) return;
  const ServerRecord& s = *cur_server_data;
  const int status = ctrl->GetServerStatus(s);
  if (status == ServerStatus::NoOpenServer) {
    Remind(DateNotice(s.open_time.value_or(0), "ServerOpenTips2"));
    return;
  }
  if (status == ServerStatus::pauseServer) {
    Remind(DateNotice(s.pause_time, "ServerOpenTips3"));
    return;
  }
  // This branch returns, so the is_test check below is reached only when is_new is absent or not
  // 0.
  if (s.is_new && *s.is_new == 0) {
    // Whatever the lock query passes on, an answer that reaches here enters.
    ctrl->LoginLockByPhp(s.id, [this](bool) { CanLoginFunc(); });
    return;
  }
  if (s.is_test && *s.is_test == 1) {
    Remind(Language::Instance ? Language::Instance->Text("Login", "ServerOpenTips4") : "");
    return;
  }
  CanLoginFunc();
}

uint64_t LoginViewLogic::PortSeed(int64_t unix_time) {
  // For 1700000000 the digits are 170000, reversed 000071, so the seed is 71. With a ten-digit
  // time the seed holds for 10000 seconds at a stretch.
  std::string digits = std::to_string(unix_time).substr(0, 6);
  std::string reversed(digits.rbegin(), digits.rend());
  return std::stoull(reversed.empty() ? "0" : reversed);
}

int LoginViewLogic::ChoosePort(const ServerRecord& s) {
  // max_port is exclusive: port 8000 with max_port 8003 gives a top of 8002. Without max_port, or
  // with one no higher than port + 1, the server's own port is used and the generator is left
  // alone.
  const int top = s.max_port ? *s.max_port - 1 : s.port;
  if (s.port >= top) return s.port;
  random_.Seed(PortSeed(unix_now()));
  return static_cast<int>(random_.Range(s.port, top));
}

void LoginViewLogic::CanLoginFunc() {
  if (!cur_server_data || !GameVoManager::Instance) return;
  const ServerRecord s = *cur_server_data;
  // Drawn once and passed on, so the report, the log line and the connection name the same port.
  const int port = ChoosePort(s);
  UserVo& user = GameVoManager::Instance->GetUserVo();
  user.plat_server_id = s.id;
  user.real_server_id = s.id;
  user.plat_server_name = s.name;
  user.line_id = s.line_id;
  login_store::PLAT_SERVER_NAME.Write(s.name);
  login_store::PRVE_SRVER_ID.Write(s.id);
  login_store::PRVE_LINE_ID.Write(s.line_id);
  MainProber::Step(MainProber::STEP_CLICK_CONFIRM_LOGIN, {user.plat_name, std::to_string(s.id), s.ip, std::to_string(port)});
  Log("Login::OnLoginConfirm ip:", s.ip, ", port:", port, ", name:", user.plat_name, ", server_id:", s.id, ", line_id:", s.line_id);
  DoLogin(s.ip, port);
}

bool LoginViewLogic::DoLogin(const std::string& ip, int port) {
  if (ip.empty() || port <= 0) return false;
  GameNet* net = GameNet::Instance;
  if (!net) return false;
  // Tested before anything is reported or shown, so a second click during a connect leaves the
  // first attempt and its waiting effect alone.
  if (net->IsGameServerConnected() || net->IsGameServerInAsyncConnect()) {
    Log("[LoginView] enter game ignored: a game server connection is open or under way");
    return false;
  }
  const UserVo* user = GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr;
  const std::string server_id = user ? std::to_string(user->plat_server_id) : "0";
  MainProber::Step(MainProber::STEP_SERVER_LOGIN_BEG,
                   {user ? user->plat_name : "", server_id, ip, std::to_string(port), user ? std::to_string(user->line_id) : "0"});
  if (MainProber::HasStep2()) {
    // Kept in MainProber because the role creation step reports it again.
    MainProber::server_id = server_id;
    MainProber::Step2(800, MainProber::user_id, MainProber::server_id);
  }
  if (ui_.hide_notice) ui_.hide_notice();
  if (LoginController::Instance) {
    LoginController::Instance->ShowWaitingEffect();
    LoginController::Instance->ResetConnectCount();
  }
  net->SetGameServerInfo(ip, port);
  net->AsyncConnectGameServer(kFirstConnectLimit);
  if (SdkManager::Instance) SdkManager::Instance->Log(sdkLog::ChooseZone);
  return true;
}

bool LoginViewLogic::CallLoginBack() {
  if (ui_.hide_notice) ui_.hide_notice();
  LoginController* ctrl = LoginController::Instance;
  // Without a controller the state counts as the account sign-in, so the window is still reset.
  const int state = ctrl ? ctrl->GetLoginState() : LOGIN_STATE_PLAT_LOGIN;
  if (state == LOGIN_STATE_CREATE_ROLE || state == LOGIN_STATE_LOADING) return false;
  if (ctrl) ctrl->RemoveWaitingEffect();
  if (ui_.flush_login_visible) ui_.flush_login_visible(false, false);
  if (ui_.set_change_server_layout_show) ui_.set_change_server_layout_show(false);
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer();
  if (AgentAdapter::Get().OnClickBackLogin) AgentAdapter::Get().OnClickBackLogin();
  return true;
}

void LoginViewLogic::OnLoginBack() {
  // A channel build's own restart takes the back button too.
  if (LoginController::OnClickRestartGame) {
    LoginController::OnClickRestartGame();
    return;
  }
  // The channel kit is logged out only when the controller's own way back answers true.
  if (LoginController::Instance && LoginController::Instance->CallLoginBack() && SdkManager::Instance) SdkManager::Instance->Logout();
}
