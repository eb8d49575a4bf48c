// The login road against the devserver: channel sign-in through the kit stand-in, verification
// over HTTP, the server lock, the TCP connection and the login checked against the credential
// the login service issued; and the whole road: a role created and entered, the connection
// dropped and the same role again, a cross-server hop there and back.
#include <gtest/gtest.h>

#include "game/login/login_devserver_host.h"
#include "game/scene/scene.h"
#include "runtime/event_types.h"

namespace {

using LoginAgainstDevserver = LoginDevserverHost;

TEST_F(LoginAgainstDevserver, ChannelSignInReachesTheRoleListAndAForgedCredentialIsRefused) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  ctrl->StartLogin();
  SdkManager::Instance->Login();
  ASSERT_TRUE(RunUntil([&] { return view().login_plat_succ_count > 0; }));
  UserVo& user = vo.GetUserVo();
  EXPECT_TRUE(user.plat_is_verify);
  EXPECT_EQ(user.plat_name, "kit1");
  EXPECT_EQ(user.plat_session_key.size(), 32u);
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);

  // The server is not new: the signed lock query lets the player in, then the login goes out.
  view().logic.cur_server_data = GLOBAL_CONFIG.server_info.server_list[0];
  view().logic.OnLoginConfirm();
  ASSERT_TRUE(RunUntil([&] { return create_view().IsOpen(); }));
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_CREATE_ROLE);
  EXPECT_FALSE(LogHas(user.plat_session_key));
  EXPECT_FALSE(LogHas(ChannelKit::Get().last_token()));

  // The same account with a credential the service never issued.
  ctrl->CreateRoleViewReturnLogin();
  ASSERT_TRUE(RunUntil([&] { return !net->IsGameServerConnected(); }));
  user.plat_session_key = "00000000000000000000000000000000";
  const std::string refused = Language::Instance->TextAt({"Login", "LoginFailReason", int64_t{1}});
  ASSERT_TRUE(view().logic.DoLogin(GLOBAL_CONFIG.server_info.server_list[0].ip, GLOBAL_CONFIG.server_info.server_list[0].port));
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
  ASSERT_TRUE(RunUntil([&] { return view().login_plat_succ_count > 0; }));
  ASSERT_EQ(GLOBAL_CONFIG.server_info.server_list.size(), 1u);

  // Connect; no role yet: role creation.
  view().logic.cur_server_data = GLOBAL_CONFIG.server_info.server_list[0];
  view().logic.OnLoginConfirm();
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
  EXPECT_GE(view().open_loading_count, 1);

  // The server drops the connection: the dialog, OK, and the same role again.
  EXPECT_EQ(server.Control("/dev/drop?account=kit1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return ctrl->GetDisconnectAlert() && ctrl->GetDisconnectAlert()->IsOpen(); }));
  static_cast<HeadlessAlert*>(ctrl->GetDisconnectAlert())->PressOk();
  ASSERT_TRUE(RunUntil([&] { return role_infos == 2; }));
  EXPECT_EQ(main_role.role_id, role_id);
  EXPECT_FALSE(ctrl->GetDisconnectAlert()->IsOpen());
  EXPECT_FALSE(ctrl->GetIsReConnectIng());

  // A hop to the cross server: the transfer screen, then the login there with the same role.
  EXPECT_EQ(server.Control("/dev/transmit?account=kit1&target=10000"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return king->GetEnterExitCrossView().open; }));
  EXPECT_EQ(king->GetEnterExitCrossView().show_type, 1);
  ASSERT_TRUE(RunUntil([&] { return role_infos == 3; }));
  EXPECT_EQ(main_role.role_id, role_id);
  EXPECT_EQ(user.plat_server_id, 10000);
  EXPECT_TRUE(cross->IsInCrossServer());
  EXPECT_EQ(net->GetGameServerInfo().second, server.cross_port());

  // And back home.
  EXPECT_EQ(server.Control("/dev/transmit?account=kit1&target=1"), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return role_infos == 4; }));
  EXPECT_EQ(king->GetEnterExitCrossView().show_type, 2);
  EXPECT_EQ(main_role.role_id, role_id);
  EXPECT_EQ(user.plat_server_id, 1);
  EXPECT_FALSE(cross->IsInCrossServer());
  EXPECT_EQ(net->GetGameServerInfo().second, server.game_port());
}

}  // namespace
