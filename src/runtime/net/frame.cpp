/*
 * Writes frame headers and cuts a received byte stream back into frames. FrameDecoder collects
 * input of any size through Append, and Next hands out one frame per call by moving pos_ forward,
 * without copying the body. A bad length is remembered in error_, which blocks both methods until
 * Reset.
 */
#include "runtime/net/frame.h"

namespace netframe {

void AppendHeader(std::string& out, uint16_t type, size_t body_size) {
  // The length counts the type but not itself: a 10-byte body gives 12, and 16 bytes on the wire.
  const uint32_t len = static_cast<uint32_t>(body_size + 2);
  const char h[kHeaderSize] = {static_cast<char>(len >> 24), static_cast<char>(len >> 16), static_cast<char>(len >> 8),
                               static_cast<char>(len), static_cast<char>(type >> 8), static_cast<char>(type)};
  out.append(h, kHeaderSize);
}

void PatchLength(std::string& out, size_t frame_start) {
  // Only the four length bytes are excluded, so the frame must already hold its type.
  const uint32_t len = static_cast<uint32_t>(out.size() - frame_start - 4);
  out[frame_start] = static_cast<char>(len >> 24);
  out[frame_start + 1] = static_cast<char>(len >> 16);
  out[frame_start + 2] = static_cast<char>(len >> 8);
  out[frame_start + 3] = static_cast<char>(len);
}

void FrameDecoder::Append(const char* data, size_t n) {
  if (!error_.empty() || n == 0) return;
  // Drop consumed bytes before growing, so the buffer holds at most one partial frame plus input.
  if (pos_ > 0) {
    buf_.erase(0, pos_);
    pos_ = 0;
  }
  buf_.append(data, n);
}

FrameDecoder::Result FrameDecoder::Next(uint16_t& type, std::string_view& body) {
  if (!error_.empty()) return Result::kError;
  const size_t avail = buf_.size() - pos_;
  if (avail < 4) return Result::kNeedMore;
  const auto* p = reinterpret_cast<const unsigned char*>(buf_.data() + pos_);
  const uint32_t len = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  // Checked before waiting for the body, so an absurd length fails at once instead of buffering
  // input towards it.
  if (len > kMaxFrameLength) {
    error_ = "frame length " + std::to_string(len) + " over the limit of " + std::to_string(kMaxFrameLength);
    return Result::kError;
  }
  if (len < 2) {
    error_ = "frame length " + std::to_string(len) + " cannot hold a message type";
    return Result::kError;
  }
  // Nothing is consumed yet; the next call reads the same length again once more bytes are in.
  if (avail < 4 + size_t(len)) return Result::kNeedMore;
  type = static_cast<uint16_t>((uint16_t(p[4]) << 8) | p[5]);
  body = std::string_view(buf_.data() + pos_ + kHeaderSize, len - 2);
  // The bytes stay in the buffer (keeping `body` valid) until the next Append drops them.
  pos_ += 4 + len;
  return Result::kFrame;
}

void FrameDecoder::Reset() {
  buf_.clear();
  pos_ = 0;
  error_.clear();
}

}  // namespace netframe
