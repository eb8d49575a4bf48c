#pragma once
// The message layer over a MessageSink, for hosts built on other bases than NetHost: the
// ProtocolPool and the GameNet made together, the net torn down before the pool.
#include <memory>

#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"

class SinkNet {
 public:
  SinkNet() : pool_(std::make_unique<ProtocolPool>()) {
    auto sink = std::make_unique<MessageSink>();
    sink_ = sink.get();
    net_ = std::make_unique<GameNet>(std::move(sink));
  }
  ~SinkNet() {
    net_.reset();
    pool_.reset();
  }
  SinkNet(const SinkNet&) = delete;
  SinkNet& operator=(const SinkNet&) = delete;

  MessageSink& sink() const { return *sink_; }
  GameNet& net() const { return *net_; }
  ProtocolPool& pool() const { return *pool_; }
  // Starts the connection to a made-up address that the sink accepts; the next frame reports it.
  void Connect(double limit = 5) {
    net_->SetGameServerInfo("127.0.0.1", 7001);
    net_->AsyncConnectGameServer(limit);
  }

 private:
  std::unique_ptr<ProtocolPool> pool_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<GameNet> net_;
};
