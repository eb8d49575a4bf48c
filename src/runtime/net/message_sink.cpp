/*
 * Plays both ends of a connection in memory. Connect only records the request and Poll settles it,
 * so the outcome never shows inside the Connect call. Injected bytes and a pending close wait for
 * TakeReceived, while Send cuts what the client writes back into frames for later inspection.
 */
#include "runtime/net/message_sink.h"

void MessageSink::Connect(const std::string& ip, int port) {
  ++connect_count_;
  last_ip_ = ip;
  last_port_ = port;
  state_ = State::kConnecting;
  error_.clear();
  out_frames_.Reset();
}

void MessageSink::Poll() {
  if (state_ != State::kConnecting) return;
  if (mode_ == ConnectMode::kAccept) state_ = State::kConnected;
  else if (mode_ == ConnectMode::kRefuse) {
    state_ = State::kFailed;
    error_ = "connection refused";
  }
}

void MessageSink::TakeReceived(std::string& out) {
  if (state_ != State::kConnected) return;
  out += inbox_;
  inbox_.clear();
  // The close takes effect after the inbox is handed over, so one call yields both the last bytes
  // and the closed state.
  if (peer_close_pending_) {
    peer_close_pending_ = false;
    state_ = State::kClosed;
    error_ = peer_close_why_;
  }
}

bool MessageSink::Send(std::string_view bytes) {
  if (state_ != State::kConnected) return false;
  out_frames_.Append(bytes);
  uint16_t type = 0;
  std::string_view body;
  while (out_frames_.Next(type, body) == netframe::FrameDecoder::Result::kFrame)
    sent_.push_back(SentFrame{type, std::string(body)});
  return true;
}

void MessageSink::Close() {
  state_ = State::kIdle;
  inbox_.clear();
  peer_close_pending_ = false;
}

void MessageSink::PeerClose(const std::string& why) {
  peer_close_pending_ = true;
  peer_close_why_ = why;
}

size_t MessageSink::SentCount(uint16_t type) const {
  size_t n = 0;
  for (const auto& f : sent_) n += f.type == type;
  return n;
}
