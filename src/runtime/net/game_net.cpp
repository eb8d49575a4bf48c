/*
 * Runs the game server connection across two frame stages. NetPoll moves the connect attempt
 * forward and feeds received bytes to the decoder; Dispatch takes frames out, decodes them through
 * ProtocolPool and calls the handlers registered for their type. Handlers may close the
 * connection, reconnect or remove handlers while they run, so generation_ tells the loops that
 * their connection is gone, and dispatch_depth_ holds back list cleanup and connection events
 * until the outermost message is done.
 */
#include "runtime/net/game_net.h"

#include <algorithm>
#include <exception>

#include "base/log.h"
#include "runtime/event_types.h"
#include "runtime/main_loop.h"
#include "runtime/net/game_net_counts.h"
#include "runtime/net/tcp_transport.h"
#include "runtime/status.h"

namespace {

uint64_t frames_sent = 0;
// A counter and not a flag, so that the end of a nested message does not clear the mark of the
// outer one.
int handling_depth = 0;

// Marks the handling of one decoded message, the deferred work after its handlers included.
struct Handling {
  Handling() { ++handling_depth; }
  ~Handling() { --handling_depth; }
  Handling(const Handling&) = delete;
  Handling& operator=(const Handling&) = delete;
};

}  // namespace

uint64_t GameNetFramesSent() { return frames_sent; }
bool GameNetHandlingMessage() { return handling_depth > 0; }

GameNet::GameNet(std::unique_ptr<NetTransport> transport)
    : Singleton(this, "[GameNet] attempt to create singleton twice!"), transport_(std::move(transport)) {
  if (!transport_) transport_ = std::make_unique<TcpTransport>();
  // Without a main loop at construction no hooks are installed, and the object does not poll or
  // dispatch by itself.
  if (MainLoop::Instance) {
    hooks_.push_back(MainLoop::Instance->AddStageHook(FrameStage::NetPoll, "GameNet", [this](double) { NetPoll(); }));
    hooks_.push_back(MainLoop::Instance->AddStageHook(FrameStage::Dispatch, "GameNet", [this](double) { Dispatch(); }));
  }
}

GameNet::~GameNet() {
  // The hooks capture this, so they have to go before the object does.
  if (MainLoop::Instance)
    for (int id : hooks_) MainLoop::Instance->RemoveStageHook(id);
  transport_->Close();
}

void GameNet::SetGameServerInfo(const std::string& ip, int port) {
  ip_ = ip;
  port_ = port;
}

bool GameNet::AsyncConnectGameServer(double limit) {
  if (state_ != ConnState::kDisconnected) {
    ErrorLog("[GameNet] connect not started: ", state_ == ConnState::kConnected ? "already connected" : "a connect is under way");
    return false;
  }
  // Zero or a negative limit means five seconds.
  if (limit <= 0) limit = 5;
  state_ = ConnState::kConnecting;
  connect_deadline_ = Status::NowTime + limit;
  attempt_failed_early_ = false;
  if (ip_.empty() || port_ <= 0 || port_ > 65535) {
    // Reported from the next poll like any other outcome, so callers see one path.
    attempt_failed_early_ = true;
    early_failure_ = "no game server address (" + ip_ + ":" + std::to_string(port_) + ")";
    return true;
  }
  Log("[GameNet] connecting to ", ip_, ":", port_, " (limit ", limit, " s)");
  transport_->Connect(ip_, port_);
  return true;
}

void GameNet::FinishAttempt(bool ok, const std::string& why) {
  if (ok) {
    state_ = ConnState::kConnected;
    // Each successful connect takes a new number, which lets SendFrame tell a message meant for an
    // earlier connection from one for this connection.
    net_id_ = next_net_id_++;
    decoder_.Reset();
    peer_closed_ = false;
    Log("[GameNet] connected to ", ip_, ":", port_, " (net id ", net_id_, ")");
  } else {
    transport_->Close();
    state_ = ConnState::kDisconnected;
    ErrorLog("[GameNet] connect to ", ip_, ":", port_, " failed: ", why);
  }
  // state_ is settled before the event, so a listener told of a failure can start the next connect
  // from inside it.
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_CONNECTED, ok);
}

void GameNet::NetPoll() {
  if (state_ == ConnState::kDisconnected) return;
  if (state_ == ConnState::kConnecting) {
    if (attempt_failed_early_) {
      attempt_failed_early_ = false;
      FinishAttempt(false, early_failure_);
      return;
    }
    transport_->Poll();
    switch (transport_->state()) {
      case NetTransport::State::kConnected: FinishAttempt(true, ""); break;
      case NetTransport::State::kFailed:
      case NetTransport::State::kClosed: FinishAttempt(false, transport_->error()); break;
      default:
        // Reached only while the transport is still undecided, so a connect that succeeds in the
        // deadline's own frame counts. The small tolerance keeps rounding from costing an extra
        // frame.
        if (Status::NowTime >= connect_deadline_ - 1e-9) FinishAttempt(false, "timed out");
        break;
    }
    return;
  }
  transport_->Poll();
  recv_buf_.clear();
  transport_->TakeReceived(recv_buf_);
  if (!recv_buf_.empty()) decoder_.Append(recv_buf_);
  // The state is read after the bytes are taken, and a close is only noted here: Dispatch first
  // delivers the messages that arrived ahead of it.
  auto st = transport_->state();
  if (!peer_closed_ && (st == NetTransport::State::kClosed || st == NetTransport::State::kFailed)) {
    peer_closed_ = true;
    peer_close_reason_ = transport_->error();
  }
}

void GameNet::Dispatch() {
  if (state_ != ConnState::kConnected) return;
  const uint64_t gen = generation_;
  uint16_t type = 0;
  std::string_view body;
  for (;;) {
    auto r = decoder_.Next(type, body);
    if (r == netframe::FrameDecoder::Result::kNeedMore) break;
    if (r == netframe::FrameDecoder::Result::kError) {
      ErrorLog("[GameNet] closing the connection: ", decoder_.error());
      CloseConnection(DISCONNECT_REASON_NORMAL, true);
      return;
    }
    DispatchOne(type, body);
    // Going on would read from a decoder that was reset and may by now serve another connection.
    if (generation_ != gen) return;  // a handler closed (and maybe reopened) the connection
  }
  // Complete frames are all handled at this point; a partial one left in the decoder is dropped by
  // the close.
  if (peer_closed_) {
    Log("[GameNet] connection closed by the server: ", peer_close_reason_);
    CloseConnection(DISCONNECT_REASON_NORMAL, true);
  }
}

void GameNet::DispatchOne(uint16_t type, std::string_view body) {
  auto* pool = ProtocolPool::Instance;
  if (!pool || !pool->IsRegistered(type)) {
    ErrorLog("[GameNet] unknown message type ", type, " (", body.size(), " bytes) skipped");
    return;
  }
  std::string reason;
  const void* msg = pool->Decode(type, body, reason);
  if (!msg) {
    ErrorLog("[GameNet] ", pool->NameOf(type), " dropped: ", reason);
    return;
  }
  TypeOperates* ops = operates_.Find(type);  // stays put while handlers add or remove handlers
  if (!ops) return;
  const Handling handling;
  ++dispatch_depth_;
  const uint64_t gen = generation_;
  // Only the handlers present now; one added meanwhile waits for the next message. The list
  // may grow (and move) inside a handler, so each one is read by index.
  const size_t n = ops->list.size();
  for (size_t i = 0; i < n; ++i) {
    // A copy of the pointer, since a reference into the list would dangle if the handler's
    // registrations make it grow.
    std::shared_ptr<Operate> op = ops->list[i];
    // Skips a handler that an earlier one removed during this same message.
    if (!op->alive) continue;
    try {
      op->fn(msg);
    } catch (const std::exception& e) {
      ErrorLog("[GameNet] handler of ", pool->NameOf(type), " threw: ", e.what());
    } catch (...) {
      ErrorLog("[GameNet] handler of ", pool->NameOf(type), " threw");
    }
    // Leaves the loop rather than the function, because the depth must still be lowered and the
    // cleanup below still run.
    if (generation_ != gen) break;  // the connection went away; its messages are over
  }
  --dispatch_depth_;
  if (dispatch_depth_ == 0) {
    // Waits for the outermost message, as erasing sooner would shift the indexes of a loop still
    // running. A type noted twice is harmless: the second pass finds nothing to erase.
    for (uint16_t t : dirty_types_)
      std::erase_if(operates_.At(t).list, [](const auto& o) { return !o->alive; });
    dirty_types_.clear();
    FlushDeferred();
  }
}

void GameNet::DisconnectGameServer(int reason) {
  if (state_ == ConnState::kConnecting) {
    transport_->Close();
    state_ = ConnState::kDisconnected;
    ++generation_;
    Log("[GameNet] connect to ", ip_, ":", port_, " cancelled");
    // A cancelled attempt is reported as a failed connect, not as a disconnect, since no
    // connection was ever open.
    FireOrDefer([] { GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_CONNECTED, false); });
    return;
  }
  if (state_ != ConnState::kConnected) return;
  CloseConnection(reason, true);
}

void GameNet::CloseConnection(int reason, bool report) {
  transport_->Close();
  state_ = ConnState::kDisconnected;
  decoder_.Reset();
  peer_closed_ = false;
  // Raised before the event below, so running dispatch loops stop even when a listener reconnects
  // at once.
  ++generation_;
  Log("[GameNet] disconnected (net id ", net_id_, ", reason ", reason, ")");
  net_id_ = -1;
  if (report) FireOrDefer([reason] { GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, reason); });
}

void GameNet::FireOrDefer(std::function<void()> fn) {
  if (dispatch_depth_ > 0) deferred_.push_back(std::move(fn));
  else fn();
}

void GameNet::FlushDeferred() {
  while (!deferred_.empty()) {
    // The batch is moved out first, so callbacks that add to deferred_ do not change the vector
    // being walked; the outer loop picks up what they added.
    auto batch = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : batch) fn();
  }
}

bool GameNet::SendFrame(int net_id, uint16_t type, std::string_view name, std::string_view frame) {
  (void)type;
  if (state_ != ConnState::kConnected) {
    ErrorLog("[GameNet] ", name, " not sent: not connected");
    return false;
  }
  // A net_id of -1 means whichever connection is open.
  if (net_id != -1 && net_id != net_id_) {
    ErrorLog("[GameNet] ", name, " not sent: connection ", net_id, " is closed (open: ", net_id_, ")");
    return false;
  }
  if (!transport_->Send(frame)) {
    ErrorLog("[GameNet] ", name, " not sent: ", transport_->error());
    return false;
  }
  ++frames_sent;
  return true;
}

MsgOperateHandle GameNet::AddOperate(int type, const void* tag, std::string_view name, std::function<void(const void*)> fn) {
  auto* pool = ProtocolPool::Instance;
  // Handlers receive an untyped pointer, so the tag comparison is what ensures that the decoded
  // object has the class the handler expects.
  if (type <= 0 || type > 0xFFFF || !pool || pool->TagOf(static_cast<uint16_t>(type)) != tag) {
    ErrorLog("[GameNet] RegisterMsgOperate ", name, ": type ", type, " is not registered for this class");
    return 0;
  }
  // The type sits in the low 16 bits and the serial above them: serial 3 with type 5 gives 196613.
  // UnRegisterMsgOperate can then find the list from the handle alone.
  const MsgOperateHandle h = (next_serial_++ << 16) | static_cast<MsgOperateHandle>(type);
  operates_.At(static_cast<uint16_t>(type)).list.push_back(std::make_shared<Operate>(Operate{h, std::move(fn), true}));
  return h;
}

void GameNet::UnRegisterMsgOperate(MsgOperateHandle h) {
  const auto type = static_cast<uint16_t>(h & 0xFFFF);
  // A handle without a serial part, such as the 0 of a failed registration, is ignored.
  TypeOperates* ops = h > 0xFFFF ? operates_.Find(type) : nullptr;
  if (!ops) return;
  bool found = false;
  for (auto& op : ops->list)
    if (op->handle == h && op->alive) {
      op->alive = false;
      found = true;
    }
  if (!found) return;
  // During a dispatch the entry stays in the list, marked dead, and DispatchOne erases it later.
  if (dispatch_depth_ > 0) dirty_types_.push_back(type);
  else std::erase_if(ops->list, [](const auto& o) { return !o->alive; });
}

size_t GameNet::OperateCount(int type) const {
  if (type <= 0 || type > 0xFFFF) return 0;
  const TypeOperates* ops = operates_.Find(static_cast<uint16_t>(type));
  if (!ops) return 0;
  size_t n = 0;
  // Counts living handlers only, as removed ones may still be in the list during a dispatch.
  for (const auto& op : ops->list) n += op->alive;
  return n;
}

void GameNet::OnCrossLogoutCdOver() {
  if (cross_logout_fn_) cross_logout_fn_();
  else Log("[GameNet] cross logout countdown over; nothing set to follow it");
}

void GameNet::SetCrossLogoutCdOverFunc(std::function<void()> fn) { cross_logout_fn_ = std::move(fn); }
