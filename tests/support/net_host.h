#pragma once
// The test host with the message layer: ProtocolPool and GameNet over a MessageSink. A test
// injects SC... messages, steps frames and reads back the CS... messages sent.
//
//   TEST_F(NetHost, X) { ConnectSink(); sink().Inject(SCFoo{...}); Step(0); ... sink().Sent<CSBar>(); }
#include <memory>
#include <vector>

#include "runtime/event_types.h"
#include "support/sink_net.h"
#include "support/test_host.h"

class NetHost : public TestHost {
 public:
  NetHost();
  ~NetHost() override;

  MessageSink& sink() { return wire_->sink(); }
  GameNet& net() { return wire_->net(); }
  ProtocolPool& pool() { return wire_->pool(); }

  // Connects to a made-up address through the sink and runs the frame that reports it.
  void ConnectSink(double limit = 5);

  // Every GAME_SERVER_CONNECTED / GAME_SERVER_DISCONNECTED fired since the host started.
  const std::vector<bool>& connected_events() const { return connected_; }
  const std::vector<int>& disconnected_events() const { return disconnected_; }

 private:
  std::unique_ptr<SinkNet> wire_ = std::make_unique<SinkNet>();
  std::vector<bool> connected_;
  std::vector<int> disconnected_;
  ScopedEvent on_connected_, on_disconnected_;
};
