// Role requests of the role windows, the reaction to every kind of lost connection, the
// player's reconnection and the cross-server transfer screen.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_data.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/login/client_log.h"
#include "game/login/login_controller.h"
#include "game/login/login_store.h"
#include "game/login/sdk_manager.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/sdk/platform_binder.h"
#include "runtime/count_down.h"
#include "runtime/models/team_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"

namespace {
// The controller's destructor removes the countdown by the same literal, so the two must change
// together.
constexpr const char* kRestartCountDown = "re_start";
constexpr double kReconnectConnectLimit = 3;

std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}
// The clock the countdowns run on.
double CountDownNow() {
  TimeService* ts = TimeService::Instance;
  // Until the server's time is known, the local clock stands in.
  return ts && ts->HasServerTime() ? ts->GetServerTime() : Status::NowTime;
}
bool InCrossServer() { return LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer(); }
}  // namespace

// The name is kept after sending: OnCreateRoleAck reports it to the channel, and OnRoleListAck
// uses it to find the new role in the list.
void LoginController::SendCreateRole(const std::string& role_name, int prof, int sex) {
  if (!ProtocolPool::Instance) return;
  ShowWaitingEffect();
  create_role = role_name;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCreateRoleReq>();
  req.name = role_name;
  req.sex = sex;
  req.prof = prof;
  req.avatar = 0;
  req.camp = 0;
  req.EncodeAndSend();
}

// On success the role is not added here; the list requested next brings it. On a refusal the
// window stays open for another try, and only a name that is taken or invalid gets a message,
// while other results are just logged.
void LoginController::OnCreateRoleAck(const SCCreateRoleAck& msg) {
  if (msg.result == TAG_NAME_SERVER_OP_ERROR::SUCCESS) {
    // The new list makes the role just created current and logs it in.
    SendRoleListReq();
    createroleview->Close();
    if (SdkManager* sdk = SdkManager::Instance) {
      if (!create_role.empty()) sdk->CreateRoleLog(sdkLog::CreateRole, create_role, msg.role_id);
      else sdk->Log(sdkLog::CreateRole);
    }
    ClentLogManager::Log(ClientLog::CreateRoleSuccess);
    return;
  }
  RemoveWaitingEffect();
  std::string text;
  if (msg.result == TAG_NAME_SERVER_OP_ERROR::NAMEINUSE) text = LangText("Common", "RoleNameExist");
  else if (msg.result == TAG_NAME_SERVER_OP_ERROR::INVALID_NAME) text = LangText("Common", "RoleNameInFilter");
  if (!text.empty() && SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  Log("[LoginController] role creation refused, result ", msg.result);
  ClentLogManager::Log(ClientLog::CreateRoleError);
}

void LoginController::SendDelRoleReq(int64_t role_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSDelRoleReq>();
  req.role_id = role_id;
  req.EncodeAndSend();
}

// The local list changes only on the server's confirmation, and the role is removed before the
// window redraws from it. A refusal with the GUILD code shows a hint; other refusals show nothing.
void LoginController::OnDelRoleAck(const SCDelRoleAck& msg) {
  if (msg.result == 0) {
    if (GameVoManager::Instance) GameVoManager::Instance->GetUserVo().RemoveRole(msg.role_id);
    if (combine_select_role_view->IsOpen()) combine_select_role_view->UpdateRoleList();
  } else if (msg.result == ERROR_DEFINITION::GUILD) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(LangText("Guild", "DeleteRoleRemind"));
  }
}

void LoginController::TryEnterGameServer(const RoleListVo* role_vo) {
  if (!role_vo || !GameVoManager::Instance) return;
  // Must come before the request, because SendLoginRoleReq takes the role to log in from the
  // current one.
  GameVoManager::Instance->GetUserVo().SetNowRole(role_vo->role_id);
  SendLoginRoleReq();
  GameVoManager::Instance->GetMainRoleVo().name = role_vo->role_name;
}

// Translates the server's close type into the reasons that OnDisconnectGameServer tells apart.
// Only a deleted role and a login elsewhere have their own; the rest, CT_GMKICKOUT for instance,
// count as a normal loss, for which the dialog offers a reconnection.
void LoginController::OnDisconnectServerNotice(const SCDisconnectServerNotice& msg) {
  int reason = GameNet::DISCONNECT_REASON_NORMAL;
  if (msg.reason == CloseType::CT_ACTORDEL) reason = GameNet::DISCONNECT_REASON_BE_DEL;
  else if (msg.reason == CloseType::CT_OTHERLOGIN) reason = GameNet::DISCONNECT_REASON_MULTI_LOGIN;
  Log("[LoginController] server closes the connection, reason ", msg.reason);
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer(reason);
}

// A channel's own restart replaces both steps below, the channel logout as well as ReStart.
void LoginController::RestartGame() {
  if (OnClickRestartGame) {
    OnClickRestartGame();
    return;
  }
  PlatformBinder::JsonCall("call_sdk_logout", "", "");
  if (ReStart) ReStart();
  else Log("[LoginController] restart asked; this program has no restart, so it goes on");
}

// Sorts a lost connection by reason, and the order of the checks matters. A silent close ends at
// once, even during a reconnection. Any other loss during a reconnection starts the road again, so
// a cross-server hop is recognised only outside one. What remains stops the running play and opens
// a dialog: a restart for a deleted role or a second login, a reconnection for the rest.
void LoginController::OnDisconnectGameServer(int disconnect_reason) {
  Log("[LoginController] game server connection lost, reason ", disconnect_reason);
  // The connection that owed the login answer is gone; a timer left running could later strike the
  // next connection.
  login_answer_timeout_.Reset();
  // Written for every reason, the silent one included, so code that closes the connection itself
  // sets the state it wants afterwards.
  login_state = LOGIN_STATE_PLAT_LOGIN;
  if (disconnect_reason == GameNet::DISCONNECT_REASON_SILENT_LOGIN) return;
  if (GetIsReConnectIng()) {
    // A loss in the middle of a reconnection: the road starts again and rebuilds from the
    // data cache, without a dialog or a reset.
    StartLogin();
    return;
  }
  if (disconnect_reason == GameNet::DISCONNECT_REASON_CROSS) {
    // A hop keeps the party, the voice room and the walk: the player is moved, not dropped.
    ShowCrossKingBattleLoading();
    return;
  }
  // A close that reports nothing: the connection is already gone.
  if (GameNet::Instance) GameNet::Instance->DisconnectGameServer();
  if (ChatData::Instance) ChatData::Instance->ReConnect();
  if (MainRole* role = SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr) role->StopMove();
  if (TeamData::Instance) TeamData::Instance->ReConnect();
  if (!disconnect_alert) disconnect_alert = LoginWindowFactory::Current().alert();

  std::weak_ptr<int> alive = alive_;
  std::function<bool()> ok;
  std::string text, ok_label;
  const bool be_del = disconnect_reason == GameNet::DISCONNECT_REASON_BE_DEL;
  if (be_del || disconnect_reason == GameNet::DISCONNECT_REASON_MULTI_LOGIN) {
    // Shared by the button and, for a deleted role, by the end of the countdown, so both restart
    // the client in the same way.
    ok = [this, alive] {
      if (!alive.expired()) RestartGame();
      return true;
    };
    if (InCrossServer() && OnReturnLogin) OnReturnLogin();
    if (be_del) {
      text = LangText("Common", "Disconnect2");
    } else {
      text = LangText("Login", "MultiLogin");
      login_store::SET_SHOW_LOGIN_TIPS.Write(true);
    }
    ok_label = LangText("Login", "ReLogin");
  } else {
    // The dialog stays open through the reconnection; the main role's information closes it.
    ok = [this, alive] {
      if (!alive.expired()) DisReconnect();
      return false;
    };
    text = LangText("Common", "Disconnect");
    ok_label = LangText("Login", "AutoReStart");
    // Reached only by an ordinary loss; a deleted role or a second login leaves the controllers to
    // the restart.
    if (ResetCtrAry) ResetCtrAry();
    // Channels that return to the login on a loss log out and restart here, so the dialog is not
    // opened for them.
    if (SdkManager::Instance && SdkManager::Instance->IsDisconnectReturnLogin()) {
      PlatformBinder::JsonCall("call_sdk_logout", "", "");
      if (ReStart) ReStart();
      return;
    }
  }

  disconnect_alert->SetText(text);
  // Only a deleted role gets the countdown. A login elsewhere waits for the player's click, as
  // does an ordinary loss.
  if (be_del) {
    restart_seconds_ = Auto_ReStart_Time;
    auto label = [ok_label](int seconds) { return ok_label + "(" + std::to_string(seconds) + ")"; };
    disconnect_alert->SetOkLabel(label(restart_seconds_));
    if (CountDownManager* cd = CountDownManager::Instance) {
      cd->RemoveCountDown(kRestartCountDown);
      auto step = [this, alive, label] {
        if (alive.expired()) return;
        // The label opens at 5 and each step lowers it by one, to 4, 3 and so on. The finishing
        // callback takes a step as well, and the lower bound keeps that one from showing -1.
        restart_seconds_ = std::max(0, restart_seconds_ - 1);
        disconnect_alert->SetOkLabel(label(restart_seconds_));
      };
      cd->AddCountDown(
          kRestartCountDown, [step](double, double) { step(); },
          [alive, step, ok] {
            if (alive.expired()) return;
            step();
            ok();
          },
          CountDownNow() + Auto_ReStart_Time, Auto_ReStart_Time, 1);
    }
  } else {
    disconnect_alert->SetOkLabel(ok_label);
  }
  // The dialog is kept between losses, so its function is set each time; otherwise a loss after a
  // kick could still carry the restart.
  disconnect_alert->SetOkFunc(ok);
  disconnect_alert->Open(1, false);

  if (InCrossServer()) {
    // The reconnection goes to the home server.
    SetReconnectInfo();
    if (LoginCrossCtrl::Instance) LoginCrossCtrl::Instance->ResetCrossInfo();
  }
}

// The result tells only what the connect call returned, or false without a network. Whether the
// connection succeeds is reported later to OnConnectGameServer.
bool LoginController::DisReconnect() {
  SetReconnectInfo();
  return GameNet::Instance && GameNet::Instance->AsyncConnectGameServer(kReconnectConnectLimit);
}

// Opens the transfer view with 2 on the way back and 1 on the way out. After five seconds the
// network is told that the countdown is over, and then the view closes.
void LoginController::ShowCrossKingBattleLoading() {
  const bool returning = LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->GetCrossState() == CROSS_STATE::RETURN;
  if (CrossKingBattleCtrl::Instance) CrossKingBattleCtrl::Instance->OpenEnterExitCrossView(returning ? 2 : 1);
  CountDownManager* cd = CountDownManager::Instance;
  if (!cd) return;
  // The transfer screen and the restart share one countdown: starting one removes the other.
  cd->RemoveCountDown(kRestartCountDown);
  // The finishing callback captures nothing and looks up both singletons when it runs, so it needs
  // no alive_ check.
  cd->AddCountDown(
      kRestartCountDown, nullptr,
      [] {
        if (GameNet::Instance) GameNet::Instance->OnCrossLogoutCdOver();
        if (CrossKingBattleCtrl::Instance) CrossKingBattleCtrl::Instance->CloseEnterExitCrossView();
      },
      CountDownNow() + Auto_ReStart_Time, Auto_ReStart_Time, 1);
}
