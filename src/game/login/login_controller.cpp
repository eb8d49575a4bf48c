/*
 * Builds the login road and carries it from its start to the server list. The constructor takes
 * the windows from the current factory and binds the server messages and connection events that
 * drive the later steps. StartLogin then either resumes a reconnection or opens the account
 * window. A sign-in there arrives in LoginPlatSucc, which has it verified and passes success to
 * the login window. The steps share login_state, and the verification's reply checks alive_ before
 * it touches the controller.
 */
#include "game/login/login_controller.h"

#include "base/log.h"
#include "game/login/agent_adapter.h"
#include "game/login/login_store.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "runtime/count_down.h"
#include "runtime/event_types.h"

LoginController::LoginController() : Singleton(this, "[LoginController] attempt to create singleton twice!") {
  if (!GLOBAL_CONFIG.loaded) LoadGlobalConfig();
  // The channel manager lives as long as the road that signs in through it, unless the program
  // made one of its own.
  if (!SdkManager::Instance) own_sdk_manager_ = std::make_unique<SdkManager>();
  LoginWindowFactory& f = LoginWindowFactory::Current();
  loginview = f.login_view();
  createroleview = f.role_create_view();
  combine_select_role_view = f.role_select_view();
  // Messages need both the protocol pool and the network; without them the events below are still
  // bound.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&LoginController::OnLoginFailAck);
    RegisterProtocol(&LoginController::OnRoleListAck);
    RegisterProtocol(&LoginController::OnCreateRoleAck);
    RegisterProtocol(&LoginController::OnDelRoleAck);
    RegisterProtocol(&LoginController::OnDisconnectServerNotice);
  }
  Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool ok) { OnConnectGameServer(ok); });
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](int reason) { OnDisconnectGameServer(reason); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  login_state = LOGIN_STATE_PLAT_LOGIN;
  agent_login_view = f.agent_login_view();
}

LoginController::~LoginController() {
  // The restart and the cross-server transfer share this name, so neither countdown outlives the
  // controller.
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown("re_start");
}

void LoginController::StartLogin() {
  const bool reconnecting = login_store::IS_RECONNECT_ING.IsTrue();
  if (!login_store::CROSS_SERVER_INFO.Read().empty() && reconnecting) {
    IS_ON_CROSSSERVER = true;
  } else {
    // Stored cross-server data counts only during a reconnection. Any other start wipes it, so a
    // later reconnection cannot pick up an old transfer.
    login_store::CROSS_SERVER_INFO.Write("");
    IS_ON_CROSSSERVER = false;
  }
  const bool under_way = GetIsReConnectIng();
  Log("[LoginController] StartLogin", under_way ? " (reconnecting)" : "");
  // A fresh start opens the window. A reconnection or a cross-server start leaves it alone, unless
  // its index 0 has not been loaded yet.
  if ((!IS_ON_CROSSSERVER && !under_way) || !loginview->IsLoadedIndex(0)) loginview->Open();
  // The HUD is built while the login screens show; not while reconnecting on a cross server.
  if ((!IS_ON_CROSSSERVER || !under_way) && MainuiCtrl::Instance) MainuiCtrl::Instance->PreloadView();
  if (under_way) {
    if (AgentAdapter::Get().Init) AgentAdapter::Get().Init();
    Reconnect();
  } else {
    MainProber::Step(MainProber::STEP_AGENT_LOGIN_BEG);
    AgentLoginViewOpen(false);
  }
}

void LoginController::LoginPlatSucc(const std::string& account_name, const std::string& session_id, const std::string& sArg) {
  // A second sign-in is dropped while one is being verified, so two replies cannot both move the
  // road on.
  if (is_login_verifying) return;
  MainProber::Step(MainProber::STEP_AGENT_LOGIN_END, {account_name});
  login_store::PRVE_ACCOUNT_NAME.Write(account_name);
  login_state = LOGIN_STATE_SERVER_LIST;
  std::weak_ptr<int> alive = alive_;
  LoginVerifyByPhp(account_name, session_id, sArg, [this, alive](bool is_succ) {
    if (alive.expired()) return;
    const std::string outcome = is_succ ? "true" : "false";
    MainProber::Step(MainProber::STEP_PHP_VERIFY_END, {outcome});
    if (MainProber::HasStep2()) MainProber::Step2(700, MainProber::user_id, MainProber::server_id, {outcome});
    // On failure the account window stays open, so the player can sign in again.
    if (is_succ) loginview->OnLoginPlatSucc();
  });
}

// With only_visible, a window that was never loaded stays that way and login_state is left as it
// was.
void LoginController::AgentLoginViewOpen(bool only_visible) {
  if (only_visible && !agent_login_view->IsLoaded()) return;
  agent_login_view->Open();
  login_state = LOGIN_STATE_PLAT_LOGIN;
}

void LoginController::AgentLoginViewClose(bool only_hide) {
  if (only_hide) {
    if (agent_login_view->IsOpen()) agent_login_view->CloseVisible();
    return;
  }
  agent_login_view->Close();
}

bool LoginController::AgentLoginViewIsOpen() const { return agent_login_view->IsOpen(); }

// The flag is cleared even when the login window is closed; otherwise LoginPlatSucc would go on
// refusing sign-ins.
bool LoginController::CallLoginBack() {
  is_login_verifying = false;
  if (loginview->IsOpen()) return loginview->CallLoginBack();
  return false;
}
