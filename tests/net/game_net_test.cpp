#include <gtest/gtest.h>

#include <stdexcept>

#include "protocol/login_msg.h"
#include "support/net_host.h"

namespace {
std::string Frame(const auto& msg) {
  std::string f;
  ProtocolPool::EncodeFrame(msg, f);
  return f;
}
}  // namespace

using GameNetConnect = NetHost;

TEST_F(GameNetConnect, SuccessReportsOnceAndRefusesASecondConnect) {
  ConnectSink();
  EXPECT_EQ(connected_events(), std::vector<bool>{true});
  EXPECT_TRUE(net().IsGameServerConnected());
  EXPECT_GT(net().GetGameServerNetId(), 0);
  EXPECT_FALSE(net().AsyncConnectGameServer(3));
  RunFrames(3);
  EXPECT_EQ(connected_events().size(), 1u);
  EXPECT_EQ(sink().connect_count(), 1);
}

TEST_F(GameNetConnect, RefusedConnectReportsFailureOnce) {
  sink().SetConnectMode(MessageSink::ConnectMode::kRefuse);
  ConnectSink();
  RunFrames(3);
  EXPECT_EQ(connected_events(), std::vector<bool>{false});
  EXPECT_FALSE(net().IsGameServerConnected());
  EXPECT_FALSE(net().IsGameServerInAsyncConnect());
  EXPECT_TRUE(LogHas("failed: connection refused"));
  // A new attempt may start after the failure.
  sink().SetConnectMode(MessageSink::ConnectMode::kAccept);
  EXPECT_TRUE(net().AsyncConnectGameServer(3));
  Step(kFrameSeconds);
  EXPECT_EQ(connected_events(), (std::vector<bool>{false, true}));
}

TEST_F(GameNetConnect, UnansweredConnectFailsWhenTheLimitRunsOut) {
  sink().SetConnectMode(MessageSink::ConnectMode::kNeverAnswer);
  ConnectSink(3);
  Advance(2.9);
  EXPECT_TRUE(connected_events().empty());
  EXPECT_TRUE(net().IsGameServerInAsyncConnect());
  Advance(0.1);
  EXPECT_EQ(connected_events(), std::vector<bool>{false});
  EXPECT_TRUE(LogHas("timed out"));
  Advance(5);
  EXPECT_EQ(connected_events().size(), 1u);
}

TEST_F(GameNetConnect, MissingAddressFailsInTheNextFrameNotInTheCall) {
  EXPECT_TRUE(net().AsyncConnectGameServer(5));
  EXPECT_TRUE(connected_events().empty());
  Step(kFrameSeconds);
  EXPECT_EQ(connected_events(), std::vector<bool>{false});
  EXPECT_EQ(sink().connect_count(), 0);
}

TEST_F(GameNetConnect, CloseDuringConnectEndsTheAttemptAsFailed) {
  sink().SetConnectMode(MessageSink::ConnectMode::kNeverAnswer);
  ConnectSink();
  net().DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  Advance(6);
  EXPECT_EQ(connected_events(), std::vector<bool>{false});
  EXPECT_TRUE(disconnected_events().empty());
}

TEST_F(GameNetConnect, EachDisconnectReasonIsReportedOnceAndASecondCloseIsSilent) {
  for (int reason : {GameNet::DISCONNECT_REASON_NORMAL, GameNet::DISCONNECT_REASON_BE_DEL,
                     GameNet::DISCONNECT_REASON_MULTI_LOGIN, GameNet::DISCONNECT_REASON_CROSS,
                     GameNet::DISCONNECT_REASON_SILENT_LOGIN}) {
    const size_t before = disconnected_events().size();
    ConnectSink();
    net().DisconnectGameServer(reason);
    net().DisconnectGameServer();
    RunFrames(2);
    ASSERT_EQ(disconnected_events().size(), before + 1) << reason;
    EXPECT_EQ(disconnected_events().back(), reason);
    EXPECT_EQ(net().GetGameServerNetId(), -1);
  }
}

TEST_F(GameNetConnect, PeerCloseDeliversEarlierFramesThenNormalReason) {
  pool().Register<SCLoginFailAck>();
  std::vector<std::string> order;
  net().RegisterMsgOperate<SCLoginFailAck>(SCLoginFailAck::kMsgType, [&](const SCLoginFailAck&) { order.push_back("msg"); });
  ScopedEvent ev(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [&](int) { order.push_back("closed"); }));
  ConnectSink();
  sink().Inject(SCLoginFailAck{});
  sink().PeerClose();
  Step(kFrameSeconds);
  EXPECT_EQ(order, (std::vector<std::string>{"msg", "closed"}));
  EXPECT_EQ(disconnected_events(), std::vector<int>{GameNet::DISCONNECT_REASON_NORMAL});
}

using GameNetDispatch = NetHost;

TEST_F(GameNetDispatch, SeveralHandlersRunInRegistrationOrderWithTheDecodedFields) {
  const int type = pool().Register<SCRoleListAck>();
  ASSERT_EQ(type, SCRoleListAck::kMsgType);
  std::vector<std::string> calls;
  auto h1 = net().RegisterMsgOperate<SCRoleListAck>(type, [&](const SCRoleListAck& m) {
    calls.push_back("a:" + m.role_list.at(1).role_name);
  });
  net().RegisterMsgOperate<SCRoleListAck>(type, [&](const SCRoleListAck& m) { calls.push_back("b:" + std::to_string(m.account_id)); });
  EXPECT_NE(h1, 0u);
  ConnectSink();
  SCRoleListAck ack;
  ack.role_count = 2;
  ack.account_id = 77;
  ack.role_list = {{1, "张三"}, {2, "李四"}};
  sink().Inject(ack);
  Step(kFrameSeconds);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:李四", "b:77"}));
}

TEST_F(GameNetDispatch, HandlersAddedOrRemovedDuringADispatch) {
  const int type = pool().Register<SCLoginFailAck>();
  std::vector<std::string> calls;
  MsgOperateHandle second = 0;
  net().RegisterMsgOperate<SCLoginFailAck>(type, [&](const SCLoginFailAck&) {
    calls.push_back("first");
    net().UnRegisterMsgOperate(second);
    net().RegisterMsgOperate<SCLoginFailAck>(type, [&](const SCLoginFailAck&) { calls.push_back("late"); });
  });
  second = net().RegisterMsgOperate<SCLoginFailAck>(type, [&](const SCLoginFailAck&) { calls.push_back("second"); });
  ConnectSink();
  sink().Inject(SCLoginFailAck{});
  Step(kFrameSeconds);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_EQ(net().OperateCount(type), 2u);
}

namespace {
// One message class per type number: the ends of the range and both sides of a table page edge.
template <uint16_t N>
struct Probe {
  static constexpr uint16_t kMsgType = N;
  static constexpr std::string_view kMsgName = "Probe";
  int32_t x = 0;
  FIELDS(x)
};
}  // namespace

TEST_F(GameNetDispatch, HandlersOfLowAndHighTypesReachOnlyTheirOwnMessages) {
  std::vector<std::string> calls;
  std::vector<MsgOperateHandle> handles;
  auto add = [&]<uint16_t N>(Probe<N>) {
    ASSERT_EQ(pool().Register<Probe<N>>(), N);
    for (const char* who : {"a", "b"})
      handles.push_back(net().RegisterMsgOperate<Probe<N>>(N, [&calls, who](const Probe<N>& m) {
        calls.push_back(std::to_string(N) + who + std::to_string(m.x));
      }));
  };
  add(Probe<1>{});
  add(Probe<63>{});
  add(Probe<64>{});
  add(Probe<0xFFFF>{});
  EXPECT_EQ(pool().NameOf(0xFFFF), "Probe");
  EXPECT_FALSE(pool().IsRegistered(0xFFFE));
  EXPECT_FALSE(pool().IsRegistered(65));
  EXPECT_EQ(net().OperateCount(65), 0u);
  EXPECT_EQ(net().OperateCount(0x10000), 0u);
  ConnectSink();
  sink().Inject(Probe<0xFFFF>{7});
  sink().Inject(Probe<1>{8});
  sink().Inject(Probe<64>{9});
  Step(kFrameSeconds);
  EXPECT_EQ(calls, (std::vector<std::string>{"65535a7", "65535b7", "1a8", "1b8", "64a9", "64b9"}));

  // Removing one handler leaves its neighbour and every other type's handlers; a handle that
  // was removed already, or was never given, changes nothing.
  net().UnRegisterMsgOperate(handles[0]);
  net().UnRegisterMsgOperate(handles[0]);
  net().UnRegisterMsgOperate(0);
  net().UnRegisterMsgOperate(63);
  net().UnRegisterMsgOperate(handles.back() + (1u << 16));
  EXPECT_EQ(net().OperateCount(1), 1u);
  EXPECT_EQ(net().OperateCount(63), 2u);
  EXPECT_EQ(net().OperateCount(0xFFFF), 2u);
  calls.clear();
  sink().Inject(Probe<1>{1});
  sink().Inject(Probe<63>{2});
  Step(kFrameSeconds);
  EXPECT_EQ(calls, (std::vector<std::string>{"1b1", "63a2", "63b2"}));
}

TEST_F(GameNetDispatch, AHandlerRemovedDuringADispatchOfAnotherTypeIsNotCalledAfterwards) {
  ASSERT_EQ(pool().Register<Probe<1>>(), 1);
  ASSERT_EQ(pool().Register<Probe<0xFFFF>>(), 0xFFFF);
  std::vector<std::string> calls;
  MsgOperateHandle high = net().RegisterMsgOperate<Probe<0xFFFF>>(0xFFFF, [&](const Probe<0xFFFF>&) { calls.push_back("high"); });
  net().RegisterMsgOperate<Probe<0xFFFF>>(0xFFFF, [&](const Probe<0xFFFF>&) { calls.push_back("high2"); });
  net().RegisterMsgOperate<Probe<1>>(1, [&](const Probe<1>&) {
    calls.push_back("low");
    net().UnRegisterMsgOperate(high);
  });
  ConnectSink();
  sink().Inject(Probe<1>{});
  sink().Inject(Probe<0xFFFF>{});
  Step(kFrameSeconds);
  EXPECT_EQ(calls, (std::vector<std::string>{"low", "high2"}));
  EXPECT_EQ(net().OperateCount(0xFFFF), 1u);
}

TEST_F(GameNetDispatch, BadInputIsLoggedAndTheNextFrameIsReadNormally) {
  const int type = pool().Register<SCLoginFailAck>();
  std::vector<int> codes;
  net().RegisterMsgOperate<SCLoginFailAck>(type, [&](const SCLoginFailAck& m) { codes.push_back(m.error_code); });
  net().RegisterMsgOperate<SCLoginFailAck>(type, [&](const SCLoginFailAck& m) {
    if (m.error_code == 2) throw std::runtime_error("boom");
  });
  ConnectSink();
  std::string unknown;
  netframe::AppendHeader(unknown, 4321, 3);
  unknown += "abc";
  std::string wrong_kind;  // error_code sent as a text
  netframe::AppendHeader(wrong_kind, SCLoginFailAck::kMsgType, 3);
  wrong_kind += "\x91\xa1x";
  std::string truncated;
  netframe::AppendHeader(truncated, SCLoginFailAck::kMsgType, 1);
  truncated += "\x92";
  sink().InjectBytes(unknown + wrong_kind + truncated);
  SCLoginFailAck ok;
  ok.error_code = 2;
  sink().Inject(ok);
  ok.error_code = 3;
  sink().Inject(ok);
  Step(kFrameSeconds);
  EXPECT_EQ(codes, (std::vector<int>{2, 3}));
  EXPECT_TRUE(LogHas("unknown message type 4321"));
  EXPECT_TRUE(LogHas("SCLoginFailAck dropped: field error_code: expected a whole number, got a text"));
  EXPECT_TRUE(LogHas("SCLoginFailAck dropped: truncated body"));
  EXPECT_TRUE(LogHas("handler of SCLoginFailAck threw: boom"));
  EXPECT_TRUE(net().IsGameServerConnected());
}

TEST_F(GameNetDispatch, OverlongFrameClosesTheConnectionWithTheReason) {
  ConnectSink();
  sink().InjectBytes(std::string("\x00\x20\x00\x00\x00\x01", 6));  // 2 MiB
  Step(kFrameSeconds);
  EXPECT_FALSE(net().IsGameServerConnected());
  EXPECT_EQ(disconnected_events(), std::vector<int>{GameNet::DISCONNECT_REASON_NORMAL});
  EXPECT_TRUE(LogHas("closing the connection: frame length 2097152 over the limit"));
}

TEST_F(GameNetDispatch, CloseFromAHandlerReportsAfterItReturnsAndDropsLaterFrames) {
  const int hop = pool().Register<SCTransmitBegin>();
  const int fail = pool().Register<SCLoginFailAck>();
  std::vector<std::string> order;
  net().RegisterMsgOperate<SCTransmitBegin>(hop, [&](const SCTransmitBegin& m) {
    net().DisconnectGameServer(GameNet::DISCONNECT_REASON_CROSS);
    order.push_back("hop " + std::to_string(m.target_server_id));
  });
  net().RegisterMsgOperate<SCTransmitBegin>(hop, [&](const SCTransmitBegin&) { order.push_back("second handler"); });
  net().RegisterMsgOperate<SCLoginFailAck>(fail, [&](const SCLoginFailAck&) { order.push_back("stale"); });
  ScopedEvent ev(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED,
                                         [&](int r) { order.push_back("disconnected " + std::to_string(r)); }));
  ConnectSink();
  SCTransmitBegin t;
  t.target_server_id = 10001;
  sink().Inject(t);
  sink().Inject(SCLoginFailAck{});
  Step(kFrameSeconds);
  EXPECT_EQ(order, (std::vector<std::string>{"hop 10001", "disconnected 3"}));
}

namespace {
struct Impostor {
  static constexpr uint16_t kMsgType = SCLoginFailAck::kMsgType;
  static constexpr std::string_view kMsgName = "Impostor";
  int32_t x = 0;
  FIELDS(x)
};
struct Zero {
  static constexpr uint16_t kMsgType = 0;
  static constexpr std::string_view kMsgName = "Zero";
  int32_t x = 0;
  FIELDS(x)
};
}  // namespace

using GameNetSend = NetHost;

TEST_F(GameNetSend, RequestFieldsArriveAndTheObjectIsResetForTheNextRequest) {
  ConnectSink();
  auto& req = pool().GetProtocol<CSLoginReq>();
  req.account = "玩家01";
  req.server_id = 3;
  req.line_id = 2;
  EXPECT_TRUE(req.EncodeAndSend(net().GetGameServerNetId()));
  auto& again = pool().GetProtocol<CSLoginReq>();
  EXPECT_EQ(&again, &req);
  EXPECT_TRUE(again.account.empty());
  again.account = "b";
  EXPECT_TRUE(again.EncodeAndSend());
  auto sent = sink().Sent<CSLoginReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].account, "玩家01");
  EXPECT_EQ(sent[0].server_id, 3);
  EXPECT_EQ(sent[0].line_id, 2);
  EXPECT_EQ(sent[1].account, "b");
  EXPECT_EQ(sent[1].server_id, 0);
}

TEST_F(GameNetSend, SendsWithoutAnOpenConnectionFailAndAreLogged) {
  EXPECT_FALSE(pool().GetProtocol<CSRoleListReq>().EncodeAndSend());
  EXPECT_TRUE(LogHas("CSRoleListReq not sent: not connected"));
  ConnectSink();
  const int old_id = net().GetGameServerNetId();
  net().DisconnectGameServer();
  ConnectSink();
  EXPECT_FALSE(pool().GetProtocol<CSRoleListReq>().EncodeAndSend(old_id));
  EXPECT_TRUE(LogHas("is closed"));
  EXPECT_TRUE(pool().GetProtocol<CSRoleListReq>().EncodeAndSend());
  EXPECT_EQ(sink().SentCount(CSRoleListReq::kMsgType), 1u);
}

TEST_F(GameNetSend, RefusedRegistrations) {
  EXPECT_EQ(pool().Register<SCLoginFailAck>(), SCLoginFailAck::kMsgType);
  EXPECT_EQ(pool().Register<SCLoginFailAck>(), SCLoginFailAck::kMsgType);
  EXPECT_LT(pool().Register<Impostor>(), 0);
  EXPECT_TRUE(LogHas("Impostor refused: type 1051 is already SCLoginFailAck"));
  EXPECT_LT(pool().Register<Zero>(), 0);
  // A handler must name a registered type of its own class.
  EXPECT_EQ(net().RegisterMsgOperate<Impostor>(SCLoginFailAck::kMsgType, [](const Impostor&) {}), 0u);
  EXPECT_EQ(net().RegisterMsgOperate<SCRoleListAck>(SCRoleListAck::kMsgType, [](const SCRoleListAck&) {}), 0u);
  EXPECT_TRUE(LogHas("RegisterMsgOperate SCRoleListAck: type 1052 is not registered"));
}
