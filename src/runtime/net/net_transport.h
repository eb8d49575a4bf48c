#pragma once
// What GameNet talks through: the TCP connection in the program, a MessageSink in tests. One
// transport serves every connection of a GameNet; Connect starts a new one after Close.
#include <string>
#include <string_view>

class NetTransport {
 public:
  enum class State { kIdle, kConnecting, kConnected, kFailed, kClosed };
  virtual ~NetTransport() = default;
  // Starts connecting; the outcome shows in state() after later Polls. Never blocks.
  virtual void Connect(const std::string& ip, int port) = 0;
  // Moves bytes; never blocks.
  virtual void Poll() = 0;
  virtual State state() const = 0;
  // Why the connect failed or the connection closed (kFailed / kClosed).
  virtual std::string error() const = 0;
  // Appends the bytes received since the last call.
  virtual void TakeReceived(std::string& out) = 0;
  // Queues bytes for sending; false when not connected.
  virtual bool Send(std::string_view bytes) = 0;
  // Closes at once; received bytes not yet taken are dropped. State becomes kIdle.
  virtual void Close() = 0;
};
