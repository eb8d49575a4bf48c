#pragma once
// A non-blocking TCP client on standalone Asio, driven by Poll() from the main thread once per
// frame: nothing here runs on another thread, and no call blocks (the name lookup, the connect,
// reads and writes all complete inside later Polls).
#include <memory>
#include <string>
#include <string_view>

class TcpClient {
 public:
  enum class State { kIdle, kConnecting, kConnected, kFailed, kClosed };

  TcpClient();
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Closes any current connection and starts a new one.
  void Connect(const std::string& host, int port);
  // Runs the completed work; with wait_ms > 0 waits up to that long for the first piece of work
  // (tools and loopback tests use it instead of spinning).
  void Poll(int wait_ms = 0);
  State state() const;
  // Why the connect failed (kFailed) or the connection ended (kClosed).
  std::string error() const;
  void TakeReceived(std::string& out);
  // Queues the bytes; false when not connected.
  bool Send(std::string_view bytes);
  size_t pending_send() const;
  // Closes at once; state becomes kIdle.
  void Close();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};
