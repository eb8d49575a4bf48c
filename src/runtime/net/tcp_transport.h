#pragma once
// The game connection over the platform's TCP client.
#include "platform/net/tcp_client.h"
#include "runtime/net/net_transport.h"

class TcpTransport final : public NetTransport {
 public:
  void Connect(const std::string& ip, int port) override { tcp_.Connect(ip, port); }
  void Poll() override { tcp_.Poll(poll_wait_ms_); }
  State state() const override { return static_cast<State>(tcp_.state()); }
  std::string error() const override { return tcp_.error(); }
  void TakeReceived(std::string& out) override { tcp_.TakeReceived(out); }
  bool Send(std::string_view bytes) override { return tcp_.Send(bytes); }
  void Close() override { tcp_.Close(); }
  // Loopback tests let each poll wait a little for the devserver instead of spinning.
  void SetPollWait(int ms) { poll_wait_ms_ = ms; }
  TcpClient& client() { return tcp_; }

 private:
  TcpClient tcp_;
  int poll_wait_ms_ = 0;
};
