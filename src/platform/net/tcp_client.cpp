#include "platform/net/tcp_client.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <asio.hpp>

namespace {

// The frames waiting to be written, in a ring of buffers that stay in place: the frame being
// written is never moved while more are queued, and a written frame's buffer serves a later one,
// so steady sending allocates nothing (a deque takes and frees blocks as its ends move).
class SendQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::string& front() { return *slots_[head_]; }
  void push(std::string_view bytes) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()]->assign(bytes);
    ++count_;
  }
  void pop() {
    std::string& s = *slots_[head_];
    // A big frame's buffer goes back rather than waiting for frames a tenth of its size.
    if (s.capacity() > kKeptCapacity) std::string().swap(s);
    else s.clear();
    head_ = (head_ + 1) % slots_.size();
    // Emptied, it starts again at its first slot: one frame at a time (the steady case) keeps
    // using one warm buffer instead of walking into slots that never held a frame.
    if (--count_ == 0) head_ = 0;
  }
  void clear() {
    while (count_) pop();
    head_ = 0;
  }

 private:
  static constexpr size_t kKeptCapacity = 4096;
  void Grow() {
    std::vector<std::unique_ptr<std::string>> bigger;
    bigger.reserve(slots_.empty() ? 8 : slots_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger.push_back(std::move(slots_[(head_ + i) % slots_.size()]));
    while (bigger.size() < bigger.capacity()) bigger.push_back(std::make_unique<std::string>());
    slots_.swap(bigger);
    head_ = 0;
  }
  std::vector<std::unique_ptr<std::string>> slots_;
  size_t head_ = 0, count_ = 0;
};

}  // namespace

// Handlers hold a weak reference to their connection's state and check its generation, so a
// completion that arrives after Close or a new Connect does nothing.
struct TcpClient::Impl : std::enable_shared_from_this<TcpClient::Impl> {
  asio::io_context io;
  asio::ip::tcp::resolver resolver{io};
  asio::ip::tcp::socket socket{io};
  State state = State::kIdle;
  std::string error;
  std::string inbox;
  SendQueue outbox;
  size_t outbox_bytes = 0;
  bool writing = false;
  uint64_t gen = 0;
  std::array<char, 64 * 1024> read_buf{};

  void Fail(State s, const std::string& why) {
    if (state == State::kFailed || state == State::kClosed || state == State::kIdle) return;
    state = s;
    error = why;
    asio::error_code ignored;
    socket.close(ignored);
  }

  void StartRead() {
    auto self = shared_from_this();
    const uint64_t g = gen;
    socket.async_read_some(asio::buffer(read_buf), [self, g](const asio::error_code& ec, size_t n) {
      if (g != self->gen) return;
      if (ec) {
        self->Fail(State::kClosed, ec == asio::error::eof ? "closed by the peer" : ec.message());
        return;
      }
      self->inbox.append(self->read_buf.data(), n);
      self->StartRead();
    });
  }

  void StartWrite() {
    if (writing || outbox.empty() || state != State::kConnected) return;
    writing = true;
    auto self = shared_from_this();
    const uint64_t g = gen;
    asio::async_write(socket, asio::buffer(outbox.front()), [self, g](const asio::error_code& ec, size_t) {
      if (g != self->gen) return;
      self->writing = false;
      if (ec) {
        self->Fail(State::kClosed, ec.message());
        return;
      }
      self->outbox_bytes -= self->outbox.front().size();
      self->outbox.pop();
      self->StartWrite();
    });
  }
};

TcpClient::TcpClient() : impl_(std::make_shared<Impl>()) {}

TcpClient::~TcpClient() {
  Close();
  impl_->io.stop();
}

void TcpClient::Connect(const std::string& host, int port) {
  Close();
  auto& im = *impl_;
  im.state = State::kConnecting;
  im.error.clear();
  const uint64_t g = im.gen;
  std::weak_ptr<Impl> weak = impl_;
  im.resolver.async_resolve(host, std::to_string(port), asio::ip::resolver_base::numeric_service,
                            [weak, g](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
    auto self = weak.lock();
    if (!self || g != self->gen) return;
    if (ec) {
      self->Fail(State::kFailed, "address lookup: " + ec.message());
      return;
    }
    asio::async_connect(self->socket, results, [weak, g](const asio::error_code& ec2, const asio::ip::tcp::endpoint&) {
      auto s = weak.lock();
      if (!s || g != s->gen) return;
      if (ec2) {
        s->Fail(State::kFailed, ec2.message());
        return;
      }
      asio::error_code ignored;
      s->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
      s->state = State::kConnected;
      s->StartRead();
      s->StartWrite();
    });
  });
}

void TcpClient::Poll(int wait_ms) {
  auto& io = impl_->io;
  if (io.stopped()) io.restart();
  if (wait_ms > 0) {
    io.run_one_for(std::chrono::milliseconds(wait_ms));
    if (io.stopped()) io.restart();
  }
  io.poll();
}

TcpClient::State TcpClient::state() const { return impl_->state; }
std::string TcpClient::error() const { return impl_->error; }

void TcpClient::TakeReceived(std::string& out) {
  if (impl_->inbox.empty()) return;
  if (out.empty()) out.swap(impl_->inbox);
  else out.append(impl_->inbox);
  impl_->inbox.clear();
}

bool TcpClient::Send(std::string_view bytes) {
  auto& im = *impl_;
  if (im.state != State::kConnected) return false;
  im.outbox.push(bytes);
  im.outbox_bytes += bytes.size();
  im.StartWrite();
  return true;
}

size_t TcpClient::pending_send() const { return impl_->outbox_bytes; }

void TcpClient::Close() {
  auto& im = *impl_;
  ++im.gen;
  asio::error_code ignored;
  im.resolver.cancel();
  im.socket.close(ignored);
  im.state = State::kIdle;
  im.inbox.clear();
  im.outbox.clear();
  im.outbox_bytes = 0;
  im.writing = false;
  // Let the cancelled handlers run now, so they release their references.
  if (im.io.stopped()) im.io.restart();
  im.io.poll();
}
