// The server's clock end to end: a role enters the devserver's world over a real socket, the
// time message follows its information, and the devserver's clock control moves the client's
// server day.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/other/other_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/time/time_ctrl.h"
#include "protocol/login_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/net/tcp_transport.h"
#include "runtime/time_service.h"
#include "support/net_devserver.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

constexpr int kZone = -10 * 3600;  // far from the device's and from the default

int64_t UnixNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Scenario(int64_t open_time) {
  return R"({"dev_accounts":true,"clock":{"open_server_time":)" + std::to_string(open_time) +
         R"(,"zone_offset":)" + std::to_string(kZone) + "}}";
}

class TimeAgainstDevserver : public TestHost {
 protected:
  TimeAgainstDevserver() {
    auto tcp = std::make_unique<TcpTransport>();
    tcp->SetPollWait(2);
    net = std::make_unique<GameNet>(std::move(tcp));
    role = std::make_unique<RoleCtrl>();
    other = std::make_unique<OtherCtrl>();
    time = std::make_unique<TimeCtrl>();
    events.push_back(ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { seen.push_back("role"); })));
    events.push_back(ScopedEvent(GlobalEventSystem::Bind(OtherEventType::SERVER_TIME_CHANGE, [this] { seen.push_back("time"); })));
    events.push_back(ScopedEvent(GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { seen.push_back("day"); })));
  }
  ~TimeAgainstDevserver() override {
    events.clear();
    time.reset();
    other.reset();
    role.reset();
    net.reset();
  }
  // Connects, signs in as a development account, creates a role and enters the world with it.
  bool EnterWorld() {
    std::vector<SCRoleListAck> lists;
    std::vector<SCCreateRoleAck> created;
    ScopedMsgOperate on_list(net->RegisterMsgOperate<SCRoleListAck>(pool.Register<SCRoleListAck>(),
                                                                    [&](const SCRoleListAck& m) { lists.push_back(m); }));
    ScopedMsgOperate on_created(net->RegisterMsgOperate<SCCreateRoleAck>(
        pool.Register<SCCreateRoleAck>(), [&](const SCCreateRoleAck& m) { created.push_back(m); }));
    bool connected = false;
    ScopedEvent on_connect(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_CONNECTED, [&](bool ok) { connected = ok; }));
    net->SetGameServerInfo("127.0.0.1", server.game_port());
    if (!net->AsyncConnectGameServer(5) || !RunUntil([&] { return connected; })) return false;
    auto& login = pool.GetProtocol<CSLoginReq>();
    login.account = "dev_time";
    if (!login.EncodeAndSend() || !RunUntil([&] { return !lists.empty(); })) return false;
    auto& create = pool.GetProtocol<CSCreateRoleReq>();
    create.name = "报时人";
    if (!create.EncodeAndSend() || !RunUntil([&] { return !created.empty(); })) return false;
    auto& enter = pool.GetProtocol<CSLoginRoleReq>();
    enter.account_id = lists[0].account_id;
    enter.role_id = created[0].role_id;
    return enter.EncodeAndSend() && RunUntil([&] { return seen.size() >= 2; });
  }
  // The devserver's clock offset that makes it read `server_unix` now.
  static std::string OffsetTo(double server_unix) {
    return "/dev/time?offset=" + std::to_string(static_cast<int64_t>(server_unix) - UnixNow());
  }

  const int64_t open_time = UnixNow() - 5 * 86400;
  DevServerProcess server{test_paths::DevserverPath(), Scenario(open_time)};
  ProtocolPool pool;
  GameVoManager vo;
  std::unique_ptr<GameNet> net;
  std::unique_ptr<RoleCtrl> role;
  std::unique_ptr<OtherCtrl> other;
  std::unique_ptr<TimeCtrl> time;
  std::vector<std::string> seen;
  std::vector<ScopedEvent> events;
};

TEST_F(TimeAgainstDevserver, TheTimeFollowsTheRolesInformationAndTheClockControlPassesTheDay) {
  ASSERT_TRUE(server.ok()) << server.startup_output();
  // The server's reading lies between the machine's clock before the road and after it, however
  // long the machine took.
  const int64_t before = UnixNow();
  ASSERT_TRUE(EnterWorld());
  EXPECT_EQ(seen, (std::vector<std::string>{"role", "time"}));
  const TimeService& ts = *TimeService::Instance;
  EXPECT_GE(TimeCtrl::GetServerTime(), static_cast<double>(before - 1));
  EXPECT_LE(TimeCtrl::GetServerTime(), static_cast<double>(UnixNow() + 1));
  EXPECT_EQ(ts.ServerZoneOffset(), kZone);
  // The scenario's opening time, counted in the server's zone; never merged.
  EXPECT_EQ(other->data()->GetOpenServerTime(), open_time);
  EXPECT_EQ(other->data()->GetOpenServerDays(), OtherData::DaysSince(static_cast<double>(open_time), TimeCtrl::GetServerTime()));
  EXPECT_GE(other->data()->GetOpenServerDays(), 6);
  EXPECT_EQ(other->data()->GetCombindDays(), 0);

  // The next day at 23:00: the shifted clock moves the day on the client. The hour before
  // midnight leaves an hour for the machine to stall between the offset and the server's reading.
  const double tomorrow = ts.ServerDayStart(TimeCtrl::GetServerTime()) + 86400;
  EXPECT_EQ(server.Control(OffsetTo(tomorrow + 86400 - 3600)), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return seen.size() >= 4; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"role", "time", "time", "day"}));
  EXPECT_EQ(TimeCtrl::GetServerTimeFormat().hour, 23);

  // Over midnight (00:00:05, an hour's margin again): the day passes once more.
  EXPECT_EQ(server.Control(OffsetTo(tomorrow + 86400 + 5)), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return seen.size() >= 6; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"role", "time", "time", "day", "time", "day"}));
  EXPECT_EQ(TimeCtrl::GetServerTimeFormat().hour, 0);
  EXPECT_EQ(server.Control("/dev/time?offset=soon"), "error: bad offset");
}

}  // namespace
