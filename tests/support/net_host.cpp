/*
 * Records connection events for tests to read back, and drops both subscriptions before the net,
 * so nothing fired during teardown reaches the two vectors.
 */
#include "support/net_host.h"

NetHost::NetHost() {
  on_connected_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_CONNECTED, [this](bool ok) { connected_.push_back(ok); }));
  on_disconnected_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](int r) { disconnected_.push_back(r); }));
}

NetHost::~NetHost() {
  on_connected_.Reset();
  on_disconnected_.Reset();
  wire_.reset();
}

void NetHost::ConnectSink(double limit) {
  wire_->Connect(limit);
  Step(kFrameSeconds);
}
