#pragma once
// A second player against the devserver: a plain connection beside the client under test, with
// its own frames (no GameNet, no controllers). It signs in with a development account (the
// devserver's scenario must allow those: "dev_accounts": true), creates a role and enters the
// world, then sends requests and keeps every message it receives.
//
//   DevServerPeer peer;
//   ASSERT_TRUE(peer.Enter(server.game_port(), "peer1", "对手"));
//   peer.Send(CSChatReq{...});
//   ASSERT_TRUE(peer.WaitFor([&] { return !peer.Received<SCChannelChatAck>().empty(); }));
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/tcp_client.h"
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "runtime/net/protocol_pool.h"

class DevServerPeer {
 public:
  // Connects, signs in as `account`, creates `role_name` and enters the world with it; false
  // when any step got no answer within 10 s of real time.
  bool Enter(int port, const std::string& account, const std::string& role_name);
  // Connects, signs in as `account` and enters the world with its role `role_id` (as the client
  // does after a hop to another game port).
  bool EnterAs(int port, const std::string& account, int64_t role_id);
  int64_t role_id() const { return role_id_; }

  template <class T>
  bool Send(const T& msg) {
    std::string frame;
    ProtocolPool::EncodeFrame(msg, frame);
    return tcp_.Send(frame);
  }
  // Reads what arrived.
  void Poll();
  // Polls until done() holds; false after wall_seconds of real time.
  bool WaitFor(const std::function<bool()>& done, double wall_seconds = 10);
  // Every received message of class T, in arrival order.
  template <class T>
  std::vector<T> Received() const {
    std::vector<T> out;
    for (const auto& [type, body] : frames_) {
      if (type != T::kMsgType) continue;
      T m;
      std::string reason;
      if (netcodec::DecodeBody(body, m, reason)) out.push_back(std::move(m));
    }
    return out;
  }

 private:
  // Connects and signs in as `account`; the role list's account id.
  bool SignIn(int port, const std::string& account, int64_t& account_id);
  bool EnterRole(int64_t account_id, int64_t role_id);
  TcpClient tcp_;
  netframe::FrameDecoder decoder_;
  std::vector<std::pair<uint16_t, std::string>> frames_;
  int64_t role_id_ = 0;
};
