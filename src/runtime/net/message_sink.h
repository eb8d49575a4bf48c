#pragma once
// MessageSink: a transport without a socket, for tests. A test injects SC... messages (or raw
// bytes) as if the server sent them and reads back every CS... message the client sent, decoded
// with its fields. Connects succeed on the next poll unless the test says otherwise.
//
//   auto sink = std::make_unique<MessageSink>(); MessageSink* s = sink.get();
//   GameNet net(std::move(sink));
//   s->Inject(SCRoleListAck{...});          // dispatched in the next frame
//   auto sent = s->Sent<CSLoginReq>();      // every CSLoginReq sent so far
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "runtime/net/net_transport.h"
#include "runtime/net/protocol_pool.h"

class MessageSink final : public NetTransport {
 public:
  enum class ConnectMode { kAccept, kRefuse, kNeverAnswer };

  void Connect(const std::string& ip, int port) override;
  void Poll() override;
  State state() const override { return state_; }
  std::string error() const override { return error_; }
  void TakeReceived(std::string& out) override;
  bool Send(std::string_view bytes) override;
  void Close() override;

  void SetConnectMode(ConnectMode m) { mode_ = m; }
  int connect_count() const { return connect_count_; }
  const std::string& last_ip() const { return last_ip_; }
  int last_port() const { return last_port_; }

  // What the client will receive, in order.
  template <class T>
  void Inject(const T& msg) {
    std::string frame;
    ProtocolPool::EncodeFrame(msg, frame);
    inbox_ += frame;
  }
  void InjectBytes(std::string_view bytes) { inbox_.append(bytes); }
  // The server closes the connection (after the bytes already injected).
  void PeerClose(const std::string& why = "closed by the peer");

  struct SentFrame {
    uint16_t type;
    std::string body;
  };
  const std::vector<SentFrame>& sent() const { return sent_; }
  void ClearSent() { sent_.clear(); }
  size_t SentCount(uint16_t type) const;
  // Every sent message of class T, decoded; a body that does not decode fails the caller's test
  // through an empty optional in SentLast and is skipped by Sent.
  template <class T>
  std::vector<T> Sent() const {
    std::vector<T> out;
    for (const auto& f : sent_) {
      if (f.type != T::kMsgType) continue;
      T m;
      std::string reason;
      if (netcodec::DecodeBody(f.body, m, reason)) out.push_back(std::move(m));
    }
    return out;
  }
  template <class T>
  std::optional<T> SentLast() const {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if (it->type != T::kMsgType) continue;
      T m;
      std::string reason;
      if (netcodec::DecodeBody(it->body, m, reason)) return m;
      return std::nullopt;
    }
    return std::nullopt;
  }

 private:
  State state_ = State::kIdle;
  std::string error_;
  ConnectMode mode_ = ConnectMode::kAccept;
  int connect_count_ = 0;
  std::string last_ip_;
  int last_port_ = 0;
  std::string inbox_;
  bool peer_close_pending_ = false;
  std::string peer_close_why_;
  netframe::FrameDecoder out_frames_;
  std::vector<SentFrame> sent_;
};
