#pragma once
// The message layer on the real TCP transport, for the tests against the devserver.
#include <memory>
#include <vector>

#include "runtime/net/tcp_transport.h"
#include "support/net_host.h"

// A host whose GameNet uses the real TCP transport.
class Loopback : public TestHost {
 protected:
  Loopback() {
    pool_ = std::make_unique<ProtocolPool>();
    auto tcp = std::make_unique<TcpTransport>();
    tcp->SetPollWait(2);  // wait for the server a little per frame instead of spinning
    net_ = std::make_unique<GameNet>(std::move(tcp));
    on_conn_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool ok) { connected_.push_back(ok); }));
    on_disc_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](int r) { disconnected_.push_back(r); }));
  }
  ~Loopback() override {
    on_conn_.Reset();
    on_disc_.Reset();
    net_.reset();
    pool_.reset();
  }
  bool Connect(int port) {
    net_->SetGameServerInfo("127.0.0.1", port);
    if (!net_->AsyncConnectGameServer(5)) return false;
    return RunUntil([&] { return !connected_.empty(); }) && connected_.back();
  }

  std::unique_ptr<ProtocolPool> pool_;
  std::unique_ptr<GameNet> net_;
  std::vector<bool> connected_;
  std::vector<int> disconnected_;
  ScopedEvent on_conn_, on_disc_;
};
