#pragma once
// The client's share of the login road against a devserver on loopback ports, for the hosts
// that drive it (the road's real windows or their headless stand-ins): the device store and
// text tables, the HTTP client and TCP transport, the channel kit stand-in signing in as
// "kit1", the role, cross-hop and login controllers. A host inherits it after its test host,
// calls Start in its constructor and Stop first in its destructor.
#include <memory>

#include "config/core/startup_config.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_controller.h"
#include "game/login/main_prober.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/device/device_store.h"
#include "platform/net/http_client.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/net/tcp_transport.h"
#include "support/net_devserver.h"
#include "support/net_temp_dir.h"
#include "support/text_tables_host.h"

class DevLoginRoad {
 protected:
  // Points the road at `server` (verification and lock services, the development channel and
  // the kit's sign-in) and makes the clients and controllers on `core`'s loop.
  void Start(const DevServerProcess& server, RuntimeCore& core) {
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
    core.loop().AddStageHook(FrameStage::HttpPoll, "http", [this](double) { http->Poll(2); });
    pool = std::make_unique<ProtocolPool>();
    auto tcp = std::make_unique<TcpTransport>();
    tcp->SetPollWait(2);
    net = std::make_unique<GameNet>(std::move(tcp));
    role = std::make_unique<RoleCtrl>();
    king = std::make_unique<CrossKingBattleCtrl>();
    cross = std::make_unique<LoginCrossCtrl>();
    ctrl = std::make_unique<LoginController>();
  }
  // The controllers go before the connection they send on; `between` runs once they are gone
  // (a host with real windows lets a frame pass so the windows leave the stage).
  template <class Between>
  void Stop(Between between) {
    ctrl.reset();
    cross.reset();
    king.reset();
    role.reset();
    between();
    net.reset();
    ChannelKit::Reset();
  }
  void Stop() {
    Stop([] {});
  }

  TempDir dir;
  DeviceStore store{dir.path()};
  TextTablesHost texts;
  GameVoManager vo;
  SysMsgCtrl sys;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<ProtocolPool> pool;
  std::unique_ptr<GameNet> net;
  std::unique_ptr<RoleCtrl> role;
  std::unique_ptr<CrossKingBattleCtrl> king;
  std::unique_ptr<LoginCrossCtrl> cross;
  std::unique_ptr<LoginController> ctrl;
};
