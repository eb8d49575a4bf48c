// The message layer against the devserver over a real loopback socket.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "loopback_host.h"
#include "platform/net/http_client.h"
#include "protocol/bag_msg.h"
#include "protocol/login_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/net_msg.h"
#include "protocol/role_msg.h"
#include "protocol/storage_msg.h"
#include "protocol/task_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/tcp_transport.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/net_host.h"
#include "support/test_paths.h"

TEST_F(Loopback, LoginRoadAgainstTheDevserver) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"on_connect":[{"msg":"SCServerTime","fields":{"server_time":1700000000,"gm_level":2}}]})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  std::vector<SCServerTime> times;
  std::vector<SCRoleListAck> lists;
  std::vector<SCCreateRoleAck> created;
  net_->RegisterMsgOperate<SCServerTime>(pool_->Register<SCServerTime>(), [&](const SCServerTime& m) { times.push_back(m); });
  net_->RegisterMsgOperate<SCRoleListAck>(pool_->Register<SCRoleListAck>(), [&](const SCRoleListAck& m) { lists.push_back(m); });
  net_->RegisterMsgOperate<SCCreateRoleAck>(pool_->Register<SCCreateRoleAck>(), [&](const SCCreateRoleAck& m) { created.push_back(m); });

  ASSERT_TRUE(Connect(server.game_port()));
  EXPECT_EQ(connected_.size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return !times.empty(); }));
  EXPECT_EQ(times[0].server_time, 1700000000);
  EXPECT_EQ(times[0].gm_level, 2);

  auto& login = pool_->GetProtocol<CSLoginReq>();
  login.account = "dev_玩家";
  ASSERT_TRUE(login.EncodeAndSend(net_->GetGameServerNetId()));
  ASSERT_TRUE(RunUntil([&] { return !lists.empty(); }));
  EXPECT_EQ(lists[0].role_count, 0);
  EXPECT_GT(lists[0].account_id, 0);

  auto& create = pool_->GetProtocol<CSCreateRoleReq>();
  create.name = "龙傲天";
  create.prof = 2;
  ASSERT_TRUE(create.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return created.size() == 1; }));
  EXPECT_EQ(created[0].result, 0);
  // The client asks for the new list once the creation is confirmed.
  ASSERT_TRUE(pool_->GetProtocol<CSRoleListReq>().EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return lists.size() == 2; }));
  // The same name again is in use.
  ASSERT_TRUE(create.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return created.size() == 2; }));
  EXPECT_EQ(created[1].result, 4);
  ASSERT_EQ(lists[1].role_list.size(), 1u);
  EXPECT_EQ(lists[1].role_list[0].role_name, "龙傲天");
  EXPECT_EQ(lists[1].role_list[0].role_id, created[0].role_id);

  net_->DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  EXPECT_EQ(disconnected_, std::vector<int>{GameNet::DISCONNECT_REASON_SILENT_LOGIN});
  EXPECT_EQ(server.Stop(), 0);  // SIGTERM stops it cleanly
}

TEST_F(Loopback, ARoleInTheWorldGetsTheScenariosClockAfterItsInformationAndAgainPeriodically) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"clock":{"open_server_time":1700000000,
      "combind_server_time":1700500000,"zone_offset":-18000,"mini_time_epoch":1577836800,"mini_time_scale":1000,
      "every_s":0.5}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  std::vector<std::string> order;
  std::vector<SCServerTime> times;
  std::vector<SCRoleListAck> lists;
  std::vector<SCCreateRoleAck> created;
  net_->RegisterMsgOperate<SCServerTime>(pool_->Register<SCServerTime>(), [&](const SCServerTime& m) {
    times.push_back(m);
    order.push_back("time");
  });
  net_->RegisterMsgOperate<SCMainRoleInfo>(pool_->Register<SCMainRoleInfo>(), [&](const SCMainRoleInfo&) { order.push_back("role"); });
  net_->RegisterMsgOperate<SCRoleListAck>(pool_->Register<SCRoleListAck>(), [&](const SCRoleListAck& m) { lists.push_back(m); });
  net_->RegisterMsgOperate<SCCreateRoleAck>(pool_->Register<SCCreateRoleAck>(), [&](const SCCreateRoleAck& m) { created.push_back(m); });
  ASSERT_TRUE(Connect(server.game_port()));
  auto& login = pool_->GetProtocol<CSLoginReq>();
  login.account = "dev_clock";
  ASSERT_TRUE(login.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !lists.empty(); }));
  auto& create = pool_->GetProtocol<CSCreateRoleReq>();
  create.name = "钟";
  ASSERT_TRUE(create.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !created.empty(); }));
  EXPECT_TRUE(order.empty()) << "no clock before the role is in the world";

  auto& enter = pool_->GetProtocol<CSLoginRoleReq>();
  enter.account_id = lists[0].account_id;
  enter.role_id = created[0].role_id;
  ASSERT_TRUE(enter.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !times.empty(); }));
  // The period runs on the devserver's pacing clock: the next message only once half a second of
  // it has passed, however long the machine takes.
  ASSERT_TRUE(server.Step(0.25));
  RunFrames(5);
  EXPECT_EQ(times.size(), 1u);
  ASSERT_TRUE(server.Step(0.25));
  ASSERT_TRUE(RunUntil([&] { return times.size() == 2; }));
  ASSERT_TRUE(server.Step(0.5));
  ASSERT_TRUE(RunUntil([&] { return times.size() == 3; }));
  EXPECT_EQ(server.clock(), 1.0);
  EXPECT_EQ(order, (std::vector<std::string>{"role", "time", "time", "time"}));
  const SCServerTime& t = times[0];
  const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(static_cast<double>(t.server_time), static_cast<double>(now), 5);
  EXPECT_EQ(t.server_time_ms / 1000, t.server_time);
  EXPECT_EQ(t.open_server_time, 1700000000);
  EXPECT_EQ(t.combind_server_time, 1700500000);
  EXPECT_EQ(t.zone_offset, -18000);
  EXPECT_EQ(t.mini_time_epoch, 1577836800);
  EXPECT_EQ(t.mini_time_scale, 1000);
  EXPECT_GE(times[2].server_time_ms, times[1].server_time_ms) << "the machine's time, whatever the pacing clock reads";
}

TEST_F(Loopback, BadFramesFromTheServerAreSurvivedAndItsCloseIsNormal) {
  // In answer to a heartbeat: an unknown type, an SCServerTime whose first field is a text, a
  // good SCServerTime; then the server closes.
  DevServerProcess server(test_paths::DevserverPath(), R"({"replies":[{"when":"CSHeartBeat","send":[
      {"raw_hex":"00000005270f010203"},
      {"raw_hex":"00000005000291a178"},
      {"msg":"SCServerTime","fields":{"server_time":42}}], "close": true}]})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  std::vector<int64_t> times;
  net_->RegisterMsgOperate<SCServerTime>(pool_->Register<SCServerTime>(), [&](const SCServerTime& m) { times.push_back(m.server_time); });
  ASSERT_TRUE(Connect(server.game_port()));
  ASSERT_TRUE(pool_->GetProtocol<CSHeartBeat>().EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !disconnected_.empty(); }));
  EXPECT_EQ(times, std::vector<int64_t>{42});
  EXPECT_EQ(disconnected_, std::vector<int>{GameNet::DISCONNECT_REASON_NORMAL});
  EXPECT_TRUE(LogHas("unknown message type 9999"));
  EXPECT_TRUE(LogHas("SCServerTime dropped: field server_time: expected a whole number, got a text"));
}

// "time_of_day" starts the servers' clock at that second of today in the server's zone, whatever
// the machine's hour; the default opening day counts from that start, and the clock control
// without an offset goes back to it. A second outside the day is refused at start.
TEST(DevserverClock, TheTimeOfDayPinsTheServersHour) {
  constexpr int64_t kZone = -18000, kTimeOfDay = 16 * 3600 + 30 * 60;
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"clock":{"zone_offset":-18000,"time_of_day":59400}})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "pinned", "守时"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCServerTime>().empty(); }));
  const SCServerTime t = p.Received<SCServerTime>()[0];
  auto second_of_day = [&](int64_t unix_time) { return ((unix_time + kZone) % 86400 + 86400) % 86400; };
  // The road took less than a minute of the machine's clock.
  EXPECT_GE(second_of_day(t.server_time), kTimeOfDay);
  EXPECT_LT(second_of_day(t.server_time), kTimeOfDay + 60);
  EXPECT_LE(t.server_time - t.open_server_time, 3 * 86400 + 60);
  EXPECT_GE(t.server_time - t.open_server_time, 3 * 86400);
  // A control's offset is from the machine's clock; without one the clock goes back to the pin.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  ASSERT_EQ(server.Control("/dev/time?offset=0"), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCServerTime>().size() == 2; }));
  EXPECT_LE(std::abs(p.Received<SCServerTime>()[1].server_time - now), 60);
  ASSERT_EQ(server.Control("/dev/time"), "ok 1");
  ASSERT_TRUE(p.WaitFor([&] { return p.Received<SCServerTime>().size() == 3; }));
  EXPECT_GE(second_of_day(p.Received<SCServerTime>()[2].server_time), kTimeOfDay);
  EXPECT_LT(second_of_day(p.Received<SCServerTime>()[2].server_time), kTimeOfDay + 60);

  DevServerProcess refused(test_paths::DevserverPath(), R"({"clock":{"time_of_day":86400}})");
  EXPECT_FALSE(refused.ok());
}

TEST_F(Loopback, ConnectToAPortWithoutListenerFailsWithinTheLimit) {
  // A port that was just free: nothing listens there.
  int port = 0;
  {
    DevServerProcess server(test_paths::DevserverPath());
    ASSERT_TRUE(server.ok());
    port = server.game_port();
  }
  net_->SetGameServerInfo("127.0.0.1", port);
  ASSERT_TRUE(net_->AsyncConnectGameServer(3));
  const double start = Now();
  ASSERT_TRUE(RunUntil([&] { return !connected_.empty(); }));
  EXPECT_EQ(connected_, std::vector<bool>{false});
  EXPECT_LE(Now() - start, 3.0 + 1e-6);
  EXPECT_FALSE(net_->IsGameServerConnected());
}

// What end-to-end tests use of the devserver: a scenario reply sent after the built-in answer,
// the role's attributes after its information, messages sent and attributes changed on
// request, and the list of what it received (credentials masked).
TEST_F(Loopback, RepliesAfterTheBuiltInAnswerSendsOnRequestAndTheReceivedRequests) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"replies":[
    {"when":"CSLoginRoleReq","after":true,"send":[{"msg":"SCServerTime","fields":{"server_time":42}}]}]})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  std::vector<std::string> order;
  std::vector<SCMainRoleAttr> attrs;
  std::vector<SCServerTime> times;
  std::vector<SCRoleListAck> lists;
  net_->RegisterMsgOperate<SCMainRoleInfo>(pool_->Register<SCMainRoleInfo>(), [&](const SCMainRoleInfo&) { order.push_back("info"); });
  net_->RegisterMsgOperate<SCMainRoleAttr>(pool_->Register<SCMainRoleAttr>(), [&](const SCMainRoleAttr& m) {
    order.push_back("attr");
    attrs.push_back(m);
  });
  net_->RegisterMsgOperate<SCServerTime>(pool_->Register<SCServerTime>(), [&](const SCServerTime& m) {
    order.push_back("time");
    times.push_back(m);
  });
  net_->RegisterMsgOperate<SCRoleListAck>(pool_->Register<SCRoleListAck>(), [&](const SCRoleListAck& m) { lists.push_back(m); });
  ASSERT_TRUE(Connect(server.game_port()));
  auto& login = pool_->GetProtocol<CSLoginReq>();
  login.account = "fx";
  ASSERT_TRUE(login.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return lists.size() == 1; }));
  auto& create = pool_->GetProtocol<CSCreateRoleReq>();
  create.name = "夹具";
  ASSERT_TRUE(create.EncodeAndSend());
  ASSERT_TRUE(pool_->GetProtocol<CSRoleListReq>().EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return lists.size() == 2 && !lists[1].role_list.empty(); }));
  auto& enter = pool_->GetProtocol<CSLoginRoleReq>();
  enter.role_id = lists[1].role_list[0].role_id;
  ASSERT_TRUE(enter.EncodeAndSend());
  // The built-in answer (the information, the attributes, the server's clock), then the reply.
  ASSERT_TRUE(RunUntil([&] { return !times.empty() && times.back().server_time == 42; }));
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "info");
  EXPECT_EQ(order[1], "attr");
  EXPECT_EQ(order.back(), "time");
  const size_t times_before = times.size();
  auto value_of = [](const std::vector<RoleAttrValue>& list, OBJ_ATTR key) -> std::optional<int64_t> {
    for (const RoleAttrValue& v : list)
      if (v.key == static_cast<int>(key)) return v.value;
    return std::nullopt;
  };
  EXPECT_EQ(value_of(attrs[0].attrs, OBJ_ATTR::CREATURE_LEVEL), 1);
  EXPECT_EQ(value_of(attrs[0].attrs, OBJ_ATTR::ACTOR_COIN), 10000);

  auto get = [&](const std::string& path) { return server.Control(path); };
  EXPECT_EQ(get("/dev/send?account=fx&msg=SCServerTime&fields=" + HttpClient::UrlEncode(R"({"server_time":7})")), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return times.size() > times_before && times.back().server_time == 7; }));
  EXPECT_EQ(get("/dev/send?account=fx&msg=SCNoSuchThing"), "error: unknown message \"SCNoSuchThing\"");
  EXPECT_EQ(get("/dev/send?account=nobody&msg=SCServerTime"), "ok 0");
  const std::string coin = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_COIN));
  EXPECT_EQ(get("/dev/attr?account=fx&attrs=" + HttpClient::UrlEncode("{\"" + coin + "\":77}")), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return attrs.size() == 2; }));
  ASSERT_EQ(attrs[1].attrs.size(), 1u);
  EXPECT_EQ(value_of(attrs[1].attrs, OBJ_ATTR::ACTOR_COIN), 77);

  // A login with a credential the service never issued: refused, and listed without its key.
  int refused = 0;
  net_->RegisterMsgOperate<SCLoginFailAck>(pool_->Register<SCLoginFailAck>(), [&](const SCLoginFailAck&) { ++refused; });
  login.session_key = "secret-of-the-test";
  ASSERT_TRUE(login.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return refused == 1; }));
  const std::string received = get("/dev/received?account=fx");
  for (const char* msg : {"\"CSLoginReq\"", "\"CSCreateRoleReq\"", "\"CSLoginRoleReq\""}) EXPECT_NE(received.find(msg), std::string::npos) << msg;
  EXPECT_EQ(received.find("secret-of-the-test"), std::string::npos);
  EXPECT_NE(received.find("\"***\""), std::string::npos);
}

TEST_F(Loopback, TheDevserverKeepsTheDailyMaskAndAnswersTheAttackMode) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  std::vector<SCRoleListAck> lists;
  std::vector<SCDailyRecord> records;
  std::vector<SCPKModeChange> modes;
  net_->RegisterMsgOperate<SCRoleListAck>(pool_->Register<SCRoleListAck>(), [&](const SCRoleListAck& m) { lists.push_back(m); });
  net_->RegisterMsgOperate<SCDailyRecord>(pool_->Register<SCDailyRecord>(), [&](const SCDailyRecord& m) { records.push_back(m); });
  net_->RegisterMsgOperate<SCPKModeChange>(pool_->Register<SCPKModeChange>(), [&](const SCPKModeChange& m) { modes.push_back(m); });
  ASSERT_TRUE(Connect(server.game_port()));
  auto& login = pool_->GetProtocol<CSLoginReq>();
  login.account = "dev_daily";
  ASSERT_TRUE(login.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !lists.empty(); }));

  // The client's other bits are not taken: only the clicked one is set in the server's mask.
  struct Case {
    int64_t claimed;
    int index;
    int64_t mask;
  };
  const Case cases[] = {{0xFF, 3, 8}, {0, 0, 9}, {-1, 70, 9}};
  auto& req = pool_->GetProtocol<CSDailyRecordReq>();
  for (const Case& c : cases) {
    req.data = c.claimed;
    req.index = c.index;
    ASSERT_TRUE(req.EncodeAndSend());
    const size_t want = records.size() + 1;
    ASSERT_TRUE(RunUntil([&] { return records.size() == want; }));
    EXPECT_EQ(records.back().data, c.mask) << c.index;
  }
  auto& mode = pool_->GetProtocol<CSSetPKMode>();
  mode.mode = 2;
  ASSERT_TRUE(mode.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !modes.empty(); }));
  EXPECT_EQ(modes[0].mode, 2);
}

TEST_F(Loopback, ARolesTasksComeAfterItsInformationAndFollowTalksAndScenarioChanges) {
  // A scenario change of the side task (in answer to the list request naming task 5) stays with
  // the role: the next list shows it.
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true,"replies":[{"when":"CSFlushTaskList",
      "match":{"task_id":5},"send":[{"msg":"SCTaskChange","fields":{"change_type":2,"task":{"task_id":1001,
      "task_type":2,"task_state":0,"title":"清理野狼","target":[{"target_type":1,"id":9001,"name":"野狼",
      "cur_value":3,"target_value":5,"scene_id":1,"x":30,"y":40}]}}}]}]})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  std::vector<std::string> order;
  std::vector<SCTaskList> lists;
  std::vector<SCTaskChange> changes;
  std::vector<SCRoleListAck> roles;
  std::vector<SCCreateRoleAck> created;
  net_->RegisterMsgOperate<SCMainRoleInfo>(pool_->Register<SCMainRoleInfo>(), [&](const SCMainRoleInfo&) { order.push_back("role"); });
  net_->RegisterMsgOperate<SCTaskList>(pool_->Register<SCTaskList>(), [&](const SCTaskList& m) {
    lists.push_back(m);
    order.push_back("tasks");
  });
  net_->RegisterMsgOperate<SCTaskChange>(pool_->Register<SCTaskChange>(), [&](const SCTaskChange& m) { changes.push_back(m); });
  net_->RegisterMsgOperate<SCRoleListAck>(pool_->Register<SCRoleListAck>(), [&](const SCRoleListAck& m) { roles.push_back(m); });
  net_->RegisterMsgOperate<SCCreateRoleAck>(pool_->Register<SCCreateRoleAck>(), [&](const SCCreateRoleAck& m) { created.push_back(m); });
  ASSERT_TRUE(Connect(server.game_port()));
  auto& login = pool_->GetProtocol<CSLoginReq>();
  login.account = "dev_tasks";
  ASSERT_TRUE(login.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !roles.empty(); }));
  auto& create = pool_->GetProtocol<CSCreateRoleReq>();
  create.name = "任";
  ASSERT_TRUE(create.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !created.empty(); }));
  auto& enter = pool_->GetProtocol<CSLoginRoleReq>();
  enter.account_id = roles[0].account_id;
  enter.role_id = created[0].role_id;
  ASSERT_TRUE(enter.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !lists.empty(); }));
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "role");
  EXPECT_EQ(order[1], "tasks");
  // A new role: the first main task (talk to NPC 7 at (59, 85) of scene 1) and a counted side task.
  ASSERT_EQ(lists[0].tasks.size(), 2u);
  const TaskInfo& main = lists[0].tasks[0];
  EXPECT_EQ(main.task_id, 2);
  ASSERT_EQ(main.target.size(), 1u);
  EXPECT_EQ(main.target[0].id, 7);
  ASSERT_EQ(main.npc.size(), 1u);
  EXPECT_EQ(main.npc[0].scene_id, 1);
  EXPECT_EQ(main.npc[0].x, 59);
  EXPECT_EQ(main.npc[0].y, 85);
  const TaskInfo& side = lists[0].tasks[1];
  EXPECT_EQ(side.task_id, 1001);
  ASSERT_EQ(side.target.size(), 1u);
  EXPECT_EQ(side.target[0].cur_value, 0);
  EXPECT_EQ(side.target[0].target_value, 5);

  // Talking to NPC 7 completes the talk target.
  auto& talk = pool_->GetProtocol<CSNpcTalkReq>();
  talk.obj_id = 7;
  ASSERT_TRUE(talk.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !changes.empty(); }));
  EXPECT_EQ(changes[0].change_type, 2);
  EXPECT_EQ(changes[0].task.task_id, 2);
  EXPECT_EQ(changes[0].task.task_state, 2);
  EXPECT_EQ(changes[0].task.target[0].cur_value, 1);

  // The scenario's change, then the list with both changes kept.
  auto& flush = pool_->GetProtocol<CSFlushTaskList>();
  flush.task_id = 5;
  ASSERT_TRUE(flush.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return changes.size() == 2; }));
  EXPECT_EQ(changes[1].task.target[0].cur_value, 3);
  flush.task_id = 0;
  ASSERT_TRUE(flush.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return lists.size() == 2; }));
  ASSERT_EQ(lists[1].tasks.size(), 2u);
  EXPECT_EQ(lists[1].tasks[0].task_state, 2);
  EXPECT_EQ(lists[1].tasks[1].target[0].cur_value, 3);
}

// A scenario's set stones are read only when a role first asks for its gem list, so a stone the
// server could not read must keep the server from starting rather than stop it in mid-test. A
// stone slot outside 0 .. 2 is still sent: the client is the one to drop it.
TEST(DevServerScenario, SetStonesWithoutAWholeItemAndStoneSlotKeepTheServerFromStarting) {
  struct Case {
    const char* stones;
    bool starts;
  } cases[] = {
      {R"("stones": 5)", false},
      {R"("stones": [5])", false},
      {R"("stones": [{"item_id": "4711", "pos": 0}])", false},
      {R"("stones": [{"item_id": 4711}])", false},
      {R"("stones": [{"item_id": 4711, "pos": 7}])", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stones);
    DevServerProcess server(test_paths::DevserverPath(),
                            std::string(R"({"set_stone": [{"location": 99, )") + c.stones + "}]}");
    EXPECT_EQ(server.ok(), c.starts) << server.startup_output();
  }
}

// The tower floor and the countries' scores are read when a role logs in: a value that does not
// fit keeps the server from starting instead of stopping it at the first login.
TEST(DevServerScenario, ATowerFloorOrCountryScoreThatDoesNotFitKeepsTheServerFromStarting) {
  struct Case {
    const char* scenario;
    bool starts;
  } cases[] = {
      {R"({"yue_ling_floor": 10})", true},
      {R"({"yue_ling_floor": -1})", false},
      {R"({"yue_ling_floor": "10"})", false},
      {R"({"three_countries": {"equip_score": {"1": 1800}}})", true},
      {R"({"three_countries": {"equip_score": [1800]}})", false},
      {R"({"three_countries": {"equip_score": {"1": "1800"}}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    DevServerProcess server(test_paths::DevserverPath(), c.scenario);
    EXPECT_EQ(server.ok(), c.starts) << server.startup_output();
  }
}

// A new role's starting attributes and the server's opening day are read when a role first
// logs in or the time is sent: a key or value that does not fit keeps the server from starting.
TEST(DevServerScenario, StartingAttributesOrAnOpeningDayThatDoNotFitKeepTheServerFromStarting) {
  struct Case {
    const char* scenario;
    bool starts;
  } cases[] = {
      {R"({"role_attrs": {"attrs": {"1": 100}, "other_attrs": {"6": 500}}})", true},
      {R"({"role_attrs": {"attrs": {"level": 100}}})", false},
      {R"({"role_attrs": {"attrs": {"1": "100"}}})", false},
      {R"({"role_attrs": {"attrs": [100]}})", false},
      {R"({"role_attrs": [1]})", false},
      {R"({"clock": {"open_server_day": 7}})", true},
      {R"({"clock": {"open_server_day": 0}})", false},
      {R"({"clock": {"open_server_day": 7, "open_server_time": 1700000000}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    DevServerProcess server(test_paths::DevserverPath(), c.scenario);
    EXPECT_EQ(server.ok(), c.starts) << server.startup_output();
  }
}
