#pragma once
// The test host with the message layer: ProtocolPool and GameNet over a MessageSink. A test
// injects SC... messages, steps frames and reads back the CS... messages sent.
//
//   TEST_F(NetHost, X) { ConnectSink(); sink().Inject(SCFoo{...}); Step(0); ... sink().Sent<CSBar>(); }
#include <memory>
#include <vector>

#include "runtime/event_types.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"
#include "support/test_host.h"

class NetHost : public TestHost {
 public:
  NetHost();
  ~NetHost() override;

  MessageSink& sink() { return *sink_; }
  GameNet& net() { return *net_; }
  ProtocolPool& pool() { return *pool_; }

  // Connects to a made-up address through the sink and runs the frame that reports it.
  void ConnectSink(double limit = 5);

  // Every GAME_SERVER_CONNECTED / GAME_SERVER_DISCONNECTED fired since the host started.
  const std::vector<bool>& connected_events() const { return connected_; }
  const std::vector<int>& disconnected_events() const { return disconnected_; }

 private:
  std::unique_ptr<ProtocolPool> pool_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<GameNet> net_;
  std::vector<bool> connected_;
  std::vector<int> disconnected_;
  ScopedEvent on_connected_, on_disconnected_;
};
