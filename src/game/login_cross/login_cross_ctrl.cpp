/*
 * Carries out a server hop in stages. The transmit order drops the connection, records the
 * direction and prepares the addresses; the logout countdown then starts the new connection, and
 * the next scene adjusts the HUD. The stages share cross_state, which picks the countdown's
 * branch, and cross_change_server_flag, which lets the HUD step run once per order. The user
 * record's plat_server_id, not the stored cross address, decides whether the player counts as
 * being on a cross server.
 */
#include "game/login_cross/login_cross_ctrl.h"

#include "base/log.h"
#include "game/login/login_controller.h"
#include "game/login/main_prober.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"

namespace {
UserVo* User() { return GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr; }

// Without a user record the step is still reported, with an empty platform name.
void ReportServerStep(int server_id, const std::string& ip, int port) {
  UserVo* u = User();
  MainProber::server_id = std::to_string(server_id);
  MainProber::Step(MainProber::STEP_CONNECT_LOGIN_SERVER,
                   {u ? u->plat_name : std::string(), std::to_string(server_id), ip, std::to_string(port)});
}
}  // namespace

LoginCrossCtrl::LoginCrossCtrl() : Singleton(this, "[LoginCrossCtrl] attempt to create singleton twice!") {
  ResetFields();
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&LoginCrossCtrl::OnSCTransmitBegin);
    // The callback looks the controller up when it fires instead of capturing `this`, so it does
    // nothing once Instance is null.
    GameNet::Instance->SetCrossLogoutCdOverFunc([] {
      if (LoginCrossCtrl::Instance) LoginCrossCtrl::Instance->OnCrossLogoutCdOver();
    });
  }
}

LoginCrossCtrl::~LoginCrossCtrl() {
  if (GameNet::Instance) GameNet::Instance->SetCrossLogoutCdOverFunc({});
  ResetFields();
}

void LoginCrossCtrl::ResetFields() {
  cross_server_id = 0;
  cross_ip.reset();
  cross_port = 0;
  original_server_id = 0;
  original_server_ip.reset();
  original_server_port = 0;
  cross_state = CROSS_STATE::NULL_;
  cross_change_server_flag = false;
}

void LoginCrossCtrl::OnSCTransmitBegin(const SCTransmitBegin& msg) {
  // 9999 is a home server and 10000 already a cross one. For a home order the message's ip and
  // port are not used: the remembered home address is.
  if (msg.target_server_id < CROSS_MIN_SERVER_ID) {
    Log("传送回本服：", msg.target_server_id);
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(GameNet::DISCONNECT_REASON_CROSS);
    cross_state = CROSS_STATE::RETURN;
    ResetCrossInfo();
  } else {
    Log("传送到跨服：", msg.target_server_id);
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(GameNet::DISCONNECT_REASON_CROSS);
    SetCrossServerInfo(msg.target_server_id, msg.ip_str, msg.port);
    cross_state = CROSS_STATE::ENTER;
  }
  // Set for both directions, even when ResetCrossInfo found nothing to restore, so the next scene
  // always settles the HUD.
  cross_change_server_flag = true;
}

void LoginCrossCtrl::SetCrossServerInfo(int serverId, std::optional<std::string> text_ip, int text_port) {
  cross_server_id = serverId;
  cross_ip = std::move(text_ip);
  cross_port = text_port;
  // An id of 0 clears the cross address but leaves the home fields alone; ResetCrossInfo relies on
  // that.
  if (serverId <= 0) return;
  if (UserVo* u = User()) original_server_id = u->plat_server_id;
  if (GameNet::Instance) {
    // Must run before CrossLogin puts the cross address into the connection layer, or the home
    // address would be lost.
    auto [ip, port] = GameNet::Instance->GetGameServerInfo();
    original_server_ip = ip;
    original_server_port = port;
  }
}

void LoginCrossCtrl::ResetCrossInfo() {
  // The check reads plat_server_id, so it has to come before the home id is written back below.
  if (!IsInCrossServer() || original_server_id <= 0) return;
  SetCrossServerInfo(0, std::nullopt, 0);
  if (UserVo* u = User()) u->plat_server_id = original_server_id;
  const std::string ip = original_server_ip.value_or("");
  ReportServerStep(original_server_id, ip, original_server_port);
  // Only sets the address; OnCrossLogoutCdOver opens the connection once the countdown ends.
  if (GameNet::Instance) GameNet::Instance->SetGameServerInfo(ip, original_server_port);
}

bool LoginCrossCtrl::IsInCrossServer() const {
  UserVo* u = User();
  return u && u->plat_server_id != 0 && u->plat_server_id >= CROSS_MIN_SERVER_ID;
}

void LoginCrossCtrl::CrossLogin() {
  // Cleared before the checks, so a hop that stops at one of them is not tried again by a later
  // countdown without a new order.
  cross_state = CROSS_STATE::NULL_;
  GameNet* net = GameNet::Instance;
  if (!cross_ip || cross_ip->empty() || cross_port <= 0 || !net) return;
  // A connection already up or under way must not have its address swapped.
  if (net->IsGameServerConnected() || net->IsGameServerInAsyncConnect()) return;
  if (cross_server_id < CROSS_MIN_SERVER_ID) return;
  // From here IsInCrossServer answers true, before the connection is made.
  if (UserVo* u = User()) u->plat_server_id = cross_server_id;
  ReportServerStep(cross_server_id, *cross_ip, cross_port);
  LoginController* login = LoginController::Instance;
  if (login) {
    login->ShowWaitingEffect();
    login->ResetConnectCount();
  }
  Log("[LoginCrossCtrl] cross login to ", *cross_ip, ":", cross_port);
  // The address must be in place before the connect call, which takes none itself.
  net->SetGameServerInfo(*cross_ip, cross_port);
  net->AsyncConnectGameServer(3);
  // The role list after the login on the cross server then logs the same role in.
  if (login) login->SetReconnectInfo();
}

void LoginCrossCtrl::OnCrossLogoutCdOver() {
  if (cross_state == CROSS_STATE::ENTER) {
    CrossLogin();
    return;
  }
  // Back home: the return order already pointed the connection at the home address.
  GameNet* net = GameNet::Instance;
  // Reached for any state but ENTER, and cross_state is left as it is.
  if (!net || net->IsGameServerConnected() || net->IsGameServerInAsyncConnect()) return;
  if (LoginController* login = LoginController::Instance) {
    login->ShowWaitingEffect();
    login->ResetConnectCount();
    login->SetReconnectInfo();
  }
  net->AsyncConnectGameServer(3);
}

void LoginCrossCtrl::CrossLoginSetVisible() {
  // Scenes shown without a preceding hop leave the HUD untouched.
  if (!cross_change_server_flag) return;
  cross_change_server_flag = false;
  if (IsInCrossServer()) {
    // Each hook is tested because calling an empty std::function throws.
    if (hud.SetFubenShieldVisible) hud.SetFubenShieldVisible(false);
    if (hud.SetTipsUiVisible) hud.SetTipsUiVisible(false);
  } else {
    if (hud.SetTipsUiVisible) hud.SetTipsUiVisible(true);
    if (hud.SetFubenShieldVisible) hud.SetFubenShieldVisible(true);
  }
}
