// The login road against the devserver: channel sign-in through the kit stand-in, verification
// over HTTP, the server lock, the TCP connection and the login checked against the credential
// the login service issued.
#include <gtest/gtest.h>

#include <chrono>

#include "base/settings.h"
#include "config/core/startup_config.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_controller.h"
#include "game/login/login_ports_headless.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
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
#include "support/text_tables_host.h"

namespace {

class LoginAgainstDevserver : public TestHost {
 protected:
  LoginAgainstDevserver() {
    Settings::Reset({{"login_password", "000"}});
    LOGIN_VERIFY_KEY = SecretText("0123456789abcdef0123456789abcdef");
    USE_SDK = true;
    GLOBAL_CONFIG = GlobalConfigData();
    GLOBAL_CONFIG.param_list = {{"verify_url", server.http_url("/verify")}, {"act_url", server.http_url("/lock")}};
    GLOBAL_CONFIG.local_config.channel_id = "dev";
    GLOBAL_CONFIG.loaded = true;
    MainProber::Reset();
    ChannelKit::Reset();
    ChannelKit::Get().SetSignIn("kit1", "plat=1");
    AgentAdapter::Install(AgentAdapter::MakeDevAdapter());
    http = std::make_unique<HttpClient>();
    core().loop().AddStageHook(FrameStage::HttpPoll, "http", [this](double) { http->Poll(2); });
    pool = std::make_unique<ProtocolPool>();
    auto tcp = std::make_unique<TcpTransport>();
    tcp->SetPollWait(2);
    net = std::make_unique<GameNet>(std::move(tcp));
    ctrl = std::make_unique<LoginController>();
  }
  ~LoginAgainstDevserver() override {
    ctrl.reset();
    net.reset();
    ChannelKit::Reset();
  }
  template <class Pred>
  bool RunUntil(Pred done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Step(kFrameSeconds);
    }
    return true;
  }
  HeadlessLoginView& view() { return static_cast<HeadlessLoginView&>(*ctrl->GetLoginView()); }
  HeadlessRoleCreateView& create_view() { return static_cast<HeadlessRoleCreateView&>(*ctrl->GetRoleCreateView()); }

  DevServerProcess server{DEVSERVER_PATH};
  TempDir dir;
  DeviceStore store{dir.path()};
  TextTablesHost texts;
  GameVoManager vo;
  SysMsgCtrl sys;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<ProtocolPool> pool;
  std::unique_ptr<GameNet> net;
  std::unique_ptr<LoginController> ctrl;
};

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

}  // namespace
