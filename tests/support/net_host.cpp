#include "support/net_host.h"

NetHost::NetHost() {
  pool_ = std::make_unique<ProtocolPool>();
  auto sink = std::make_unique<MessageSink>();
  sink_ = sink.get();
  net_ = std::make_unique<GameNet>(std::move(sink));
  on_connected_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool ok) { connected_.push_back(ok); }));
  on_disconnected_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](int r) { disconnected_.push_back(r); }));
}

NetHost::~NetHost() {
  on_connected_.Reset();
  on_disconnected_.Reset();
  net_.reset();
  pool_.reset();
}

void NetHost::ConnectSink(double limit) {
  net_->SetGameServerInfo("127.0.0.1", 7001);
  net_->AsyncConnectGameServer(limit);
  Step(kFrameSeconds);
}
