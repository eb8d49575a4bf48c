#pragma once
// The login road against a devserver on loopback ports: the client's HTTP client and TCP
// transport, the channel kit stand-in signing in as "kit1", the login controller (with the
// window stand-ins of login_doubles.h) and the cross hop, and the text tables. `scenario` scripts the devserver; `settings`
// are added to the road's own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "base/settings.h"
#include "config/core/startup_config.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_controller.h"
#include "game/login/login_doubles.h"
#include "game/login/login_windows.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/device/device_store.h"
#include "platform/net/http_client.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/net/tcp_transport.h"
#include "support/net_devserver.h"
#include "support/net_temp_dir.h"
#include "support/test_host.h"
#include "login_devserver_road.h"
#include "support/text_tables_host.h"
#include "support/test_paths.h"

class LoginDevserverHost : public TestHost, protected DevLoginRoad {
 protected:
  explicit LoginDevserverHost(const std::string& scenario = "{}", std::map<std::string, std::string> settings = {})
      : server(test_paths::DevserverPath(), scenario) {
    settings.emplace("login_password", "000");
    Settings::Reset(settings);
    LoginWindowFactory::Current() = HeadlessLoginWindows();
    Start(server, core());
  }
  ~LoginDevserverHost() override {
    Stop();
    Settings::Reset();
    LoginWindowFactory::Current() = XuiLoginWindows();
  }
  // The server list the build ships: the devserver's game port, for replies that bring none.
  void ShipServerList() {
    ServerRecord dev;
    dev.id = 1;
    dev.name = "开发服";
    dev.ip = "127.0.0.1";
    dev.port = server.game_port();
    dev.line_id = 1;
    dev.is_new = 1;  // no server-lock query on the way in
    GLOBAL_CONFIG.server_info.server_list = {dev};
  }
  // Signs in through the channel kit and waits for the outcome of the verification.
  bool SignIn() {
    const int before = view().login_plat_succ_count;
    SdkManager::Instance->Login();
    return RunUntil([&] { return view().login_plat_succ_count > before; }, 5);
  }
  // The captured log, for a failed expectation to show what the road did.
  static std::string LogText() {
    std::string out;
    for (const auto& l : logging::Captured()) out += l.text + "\n";
    return out;
  }
  // Picks the first server of the list in use and enters it.
  void EnterFirstServer() {
    view().logic.cur_server_data = GLOBAL_CONFIG.server_info.server_list.at(0);
    view().logic.OnLoginConfirm();
  }
  HeadlessLoginView& view() { return static_cast<HeadlessLoginView&>(*ctrl->GetLoginView()); }
  HeadlessRoleCreateView& create_view() { return static_cast<HeadlessRoleCreateView&>(*ctrl->GetRoleCreateView()); }
  HeadlessAgentLoginView& agent_view() { return static_cast<HeadlessAgentLoginView&>(*ctrl->GetAgentLoginView()); }

  DevServerProcess server;
};
