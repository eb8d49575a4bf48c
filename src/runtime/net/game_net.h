#pragma once
// GameNet: the game-server connection and the dispatch of its messages.
//
//   GameNet::Instance->SetGameServerInfo("127.0.0.1", 7001);
//   GameNet::Instance->AsyncConnectGameServer(5);   // limit: connect timeout in seconds
//   -> LoginEventType::GAME_SERVER_CONNECTED(is_succ), exactly once per started attempt
//   GameNet::Instance->RegisterMsgOperate<SCRoleListAck>(type, [](const SCRoleListAck& m) {...});
//   GameNet::Instance->DisconnectGameServer(GameNet::DISCONNECT_REASON_CROSS);
//   -> LoginEventType::GAME_SERVER_DISCONNECTED(reason), once per open connection
//
// Frames: the socket is read in the NetPoll stage; the Dispatch stage decodes every complete
// frame and calls its handlers, all on the main thread. Several handlers may be registered for
// one message class (several features listen to the same message): they are called in
// registration order with the same decoded object. A handler registered during a dispatch is
// first called for the next message; one removed during a dispatch is not called afterwards.
//
// Bad input never stops the client: an unknown type is logged and skipped; a body that does not
// decode is logged with the class name and reason and dropped; the next frame is read normally.
// A frame length over 1 MiB (or too short for a type) means the stream lost its framing: the
// connection is closed with the reason logged and DISCONNECTED(DISCONNECT_REASON_NORMAL) fires.
// A peer that closes gives DISCONNECT_REASON_NORMAL after the frames it sent before closing.
//
// DisconnectGameServer called from a message handler reports its DISCONNECTED event after that
// message's handlers have returned, and the frames still buffered from the closed connection are
// dropped. Closing while a connect is under way ends that attempt: it reports
// GAME_SERVER_CONNECTED(false). Closing when nothing is open reports nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "base/type_table.h"
#include "runtime/net/frame.h"
#include "runtime/net/net_transport.h"
#include "runtime/net/protocol_pool.h"

using MsgOperateHandle = uint64_t;

class GameNet : public Singleton<GameNet> {
 public:
  static constexpr int DISCONNECT_REASON_NORMAL = 0;
  static constexpr int DISCONNECT_REASON_BE_DEL = 1;
  static constexpr int DISCONNECT_REASON_MULTI_LOGIN = 2;
  static constexpr int DISCONNECT_REASON_CROSS = 3;
  static constexpr int DISCONNECT_REASON_SILENT_LOGIN = 4;

  // Uses the TCP transport unless one is given (tests give a MessageSink). Adds its NetPoll and
  // Dispatch stage hooks to MainLoop::Instance when there is one.
  explicit GameNet(std::unique_ptr<NetTransport> transport = nullptr);
  ~GameNet();
  GameNet(const GameNet&) = delete;
  GameNet& operator=(const GameNet&) = delete;

  void SetGameServerInfo(const std::string& ip, int port);
  std::pair<std::string, int> GetGameServerInfo() const { return {ip_, port_}; }

  // Starts a connect to the address of SetGameServerInfo; `limit` is the time allowed, in
  // seconds of the frame clock (the login road passes 5 at first and 3 on retries, reconnections
  // and cross hops; 0 or less means 5). The outcome arrives as GAME_SERVER_CONNECTED in a later
  // frame, never inside this call. Returns false, and reports nothing, when a connection is open
  // or a connect is already under way.
  bool AsyncConnectGameServer(double limit);
  void DisconnectGameServer(int reason = DISCONNECT_REASON_NORMAL);
  bool IsGameServerConnected() const { return state_ == ConnState::kConnected; }
  bool IsGameServerInAsyncConnect() const { return state_ == ConnState::kConnecting; }
  // Id of the open connection (new for each connection), -1 when none.
  int GetGameServerNetId() const { return IsGameServerConnected() ? net_id_ : -1; }

  // Calls `fn` for each message of `type`, which must be registered with ProtocolPool for class
  // T. Returns 0 (and logs) when the type is not registered or belongs to another class.
  template <class T, class Fn>
  MsgOperateHandle RegisterMsgOperate(int type, Fn&& fn) {
    std::function<void(const T&)> typed(std::forward<Fn>(fn));
    return AddOperate(type, ProtocolPool::Tag<T>(), T::kMsgName,
                      [f = std::move(typed)](const void* m) { f(*static_cast<const T*>(m)); });
  }
  void UnRegisterMsgOperate(MsgOperateHandle h);
  size_t OperateCount(int type) const;

  // What the cross-server transfer screen calls when its countdown ends; the login road sets
  // what follows (a cross login or the return home).
  void OnCrossLogoutCdOver();
  void SetCrossLogoutCdOverFunc(std::function<void()> fn);

  // The stage work; the program's loop calls them through the hooks added in the constructor.
  void NetPoll();
  void Dispatch();

  // Sends one encoded frame (ProtocolPool::EncodeAndSend calls this).
  bool SendFrame(int net_id, uint16_t type, std::string_view name, std::string_view frame);
  NetTransport& transport() { return *transport_; }

 private:
  enum class ConnState { kDisconnected, kConnecting, kConnected };
  struct Operate {
    MsgOperateHandle handle;
    std::function<void(const void*)> fn;
    bool alive = true;
  };
  struct TypeOperates {
    std::vector<std::shared_ptr<Operate>> list;  // shared: a handler may add or remove handlers
  };

  MsgOperateHandle AddOperate(int type, const void* tag, std::string_view name, std::function<void(const void*)> fn);
  void DispatchOne(uint16_t type, std::string_view body);
  void CloseConnection(int reason, bool report);
  void FireOrDefer(std::function<void()> fn);
  void FlushDeferred();
  void FinishAttempt(bool ok, const std::string& why);

  std::unique_ptr<NetTransport> transport_;
  std::string ip_;
  int port_ = 0;
  ConnState state_ = ConnState::kDisconnected;
  bool attempt_failed_early_ = false;
  std::string early_failure_;
  double connect_deadline_ = 0;
  int net_id_ = -1;
  int next_net_id_ = 1;
  uint64_t generation_ = 0;  // bumps on every close, so a dispatch loop notices it
  bool peer_closed_ = false;
  std::string peer_close_reason_;
  std::string recv_buf_;
  netframe::FrameDecoder decoder_;

  // Handlers by type. A handle is (serial << 16) | type, so removal finds its list directly.
  TypeTable<TypeOperates> operates_;
  MsgOperateHandle next_serial_ = 1;
  int dispatch_depth_ = 0;
  std::vector<uint16_t> dirty_types_;  // types with handlers removed during a dispatch
  std::vector<std::function<void()>> deferred_;
  std::function<void()> cross_logout_fn_;
  std::vector<int> hooks_;
};

// Removes its handler on destruction; what a controller registers it keeps in one of these.
class ScopedMsgOperate {
 public:
  ScopedMsgOperate() = default;
  explicit ScopedMsgOperate(MsgOperateHandle h) : h_(h) {}
  ScopedMsgOperate(ScopedMsgOperate&& o) noexcept : h_(std::exchange(o.h_, 0)) {}
  ScopedMsgOperate& operator=(ScopedMsgOperate&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, 0);
    }
    return *this;
  }
  ~ScopedMsgOperate() { Reset(); }
  void Reset() {
    if (h_ && GameNet::Instance) GameNet::Instance->UnRegisterMsgOperate(h_);
    h_ = 0;
  }
  MsgOperateHandle handle() const { return h_; }

 private:
  MsgOperateHandle h_ = 0;
};
