// The login road against the devserver, on the road's real windows over a headless stage:
// channel sign-in through the kit stand-in, verification over HTTP, the server lock, the TCP
// connection and the login checked against the credential the login service issued; and the
// whole road: a role created and entered, the connection dropped and the same role again, a
// cross-server hop there and back.
#include <gtest/gtest.h>

#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "game/login/login_windows.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/device/device_store.h"
#include "platform/net/http_client.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/net/tcp_transport.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"
#include "support/net_devserver.h"
#include "support/net_temp_dir.h"
#include "support/platform_host.h"
#include "support/text_tables_host.h"
#include "login_devserver_road.h"
#include "support/test_paths.h"

namespace {

class LoginAgainstDevserver : public PlatformTestHost, protected DevLoginRoad {
 protected:
  LoginAgainstDevserver() : registry(Settings::AssetsDir()) {
    Settings::Reset({{"login_password", "000"}});
    RegisterUiLayoutModules(registry);
    config = std::make_unique<ConfigManager>();
    views = std::make_unique<ViewManager>();
    cleaner = std::make_unique<NodeCleaner>();
    Start(server, core());
  }
  ~LoginAgainstDevserver() override {
    // The windows go before the stage they stand on.
    Stop([this] { RunFrames(1); });
    cleaner.reset();
    views.reset();
    config.reset();
  }
  LoginView& login() { return static_cast<LoginView&>(*ctrl->GetLoginView()); }
  RoleCreateViewPort& create_view() { return *ctrl->GetRoleCreateView(); }
  // The server list of the verification reply is shown.
  bool ServerListShown() { return login().IsLoadedIndex(0) && login().server_list().cur_server_data() != nullptr; }
  // The player presses the dialog's OK button.
  void PressOk(LoginAlertPort* alert) {
    ASSERT_NE(alert, nullptr);
    TapNode(static_cast<LoginAlert*>(alert)->window().node_t_list.at("btn_alert_ok").get());
  }

  DevServerProcess server{test_paths::DevserverPath()};
  ModuleRegistry registry;
  std::unique_ptr<ConfigManager> config;
  std::unique_ptr<ViewManager> views;
  std::unique_ptr<NodeCleaner> cleaner;
};

TEST_F(LoginAgainstDevserver, ChannelSignInReachesTheRoleListAndAForgedCredentialIsRefused) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  SdkManager::Instance->Login();
  ASSERT_TRUE(RunUntil([&] { return ServerListShown(); }));
  UserVo& user = vo.GetUserVo();
  EXPECT_TRUE(user.plat_is_verify);
  EXPECT_EQ(user.plat_name, "kit1");
  EXPECT_EQ(user.plat_session_key.size(), 32u);
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);

  // The server is not new: the signed lock query lets the player in, then the login goes out.
  ASSERT_TRUE(login().logic().cur_server_data);
  EXPECT_EQ(login().logic().cur_server_data->id, GLOBAL_CONFIG.server_info.server_list[0].id);
  TapNode(login().GetWidget("btn_enter_game"));
  ASSERT_TRUE(RunUntil([&] { return create_view().IsOpen(); }));
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_CREATE_ROLE);
  EXPECT_FALSE(LogHas(user.plat_session_key));
  EXPECT_FALSE(LogHas(ChannelKit::Get().last_token()));

  // The same account with a credential the service never issued.
  ctrl->CreateRoleViewReturnLogin();
  ASSERT_TRUE(RunUntil([&] { return !net->IsGameServerConnected(); }));
  user.plat_session_key = "00000000000000000000000000000000";
  const std::string refused = Language::Instance->TextAt({"Login", "LoginFailReason", int64_t{1}});
  ASSERT_TRUE(login().logic().DoLogin(GLOBAL_CONFIG.server_info.server_list[0].ip, GLOBAL_CONFIG.server_info.server_list[0].port));
  ASSERT_TRUE(RunUntil([&] { return !sys.service().GetShownTexts().empty() && sys.service().GetShownTexts().back() == refused; }));
}

TEST_F(LoginAgainstDevserver, SignInCreateEnterDropReconnectAndHopThereAndBack) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ASSERT_GT(server.cross_port(), 0);
  UserVo& user = vo.GetUserVo();
  MainRoleVo& main_role = vo.GetMainRoleVo();
  int role_infos = 0, scene_enters = 0;
  ScopedEvent on_info(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [&] { ++role_infos; }));
  ScopedEvent on_enter(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [&] { ++scene_enters; }));
  SceneCtrlEntry scene_entry;

  // Sign-in, verification and the server list of the reply.
  ctrl->StartLogin();
  SdkManager::Instance->Login();
  ASSERT_TRUE(RunUntil([&] { return ServerListShown(); }));
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);

  // Connect; no role yet: role creation.
  ASSERT_TRUE(login().logic().cur_server_data);
  EXPECT_EQ(login().logic().cur_server_data->id, GLOBAL_CONFIG.server_info.server_list[0].id);
  TapNode(login().GetWidget("btn_enter_game"));
  ASSERT_TRUE(RunUntil([&] { return create_view().IsOpen(); }));

  // Create a role: it is logged in, the main role arrives in scene 1 and the loading screen shows.
  ctrl->SendCreateRole("端到端", 1, 0);
  ASSERT_TRUE(RunUntil([&] { return role_infos == 1; }));
  const int64_t role_id = main_role.role_id;
  EXPECT_GT(role_id, 0);
  EXPECT_EQ(main_role.name, "端到端");
  EXPECT_EQ(user.scene_id, 1);
  EXPECT_EQ(scene_entry.scene.GetSceneId(), 1);  // the first scene is entered
  EXPECT_EQ(scene_enters, 1);
  EXPECT_FALSE(create_view().IsOpen());
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_LOADING);
  EXPECT_TRUE(login().GetWidget("layout_loading")->isVisible());

  // The server drops the connection: the dialog, OK, and the same role again.
  EXPECT_EQ(server.Control("/dev/drop?account=kit1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ctrl->GetDisconnectAlert() && ctrl->GetDisconnectAlert()->IsOpen(); }));
  PressOk(ctrl->GetDisconnectAlert());
  ASSERT_TRUE(RunUntil([&] { return role_infos == 2; }));
  EXPECT_EQ(main_role.role_id, role_id);
  EXPECT_FALSE(ctrl->GetDisconnectAlert()->IsOpen());
  EXPECT_FALSE(ctrl->GetIsReConnectIng());

  // A hop to the cross server: the transfer screen, then the login there with the same role.
  EXPECT_EQ(server.Control("/dev/transmit?account=kit1&target=10000"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return king->GetEnterExitCrossView()->IsOpen(); }));
  EXPECT_EQ(king->GetEnterExitCrossView()->GetShowType(), 1);
  ASSERT_TRUE(RunUntil([&] { return role_infos == 3; }));
  EXPECT_EQ(main_role.role_id, role_id);
  EXPECT_EQ(user.plat_server_id, 10000);
  EXPECT_TRUE(cross->IsInCrossServer());
  EXPECT_EQ(net->GetGameServerInfo().second, server.cross_port());

  // And back home.
  EXPECT_EQ(server.Control("/dev/transmit?account=kit1&target=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return role_infos == 4; }));
  EXPECT_EQ(king->GetEnterExitCrossView()->GetShowType(), 2);
  EXPECT_EQ(main_role.role_id, role_id);
  EXPECT_EQ(user.plat_server_id, 1);
  EXPECT_FALSE(cross->IsInCrossServer());
  EXPECT_EQ(net->GetGameServerInfo().second, server.game_port());
}

}  // namespace
