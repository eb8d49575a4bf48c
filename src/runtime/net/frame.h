#pragma once
// The wire frame: u32 length (big-endian; the bytes that follow it, so type + body), u16 type
// (big-endian), then the body. A length above kMaxFrameLength, or too short to hold the type,
// means the stream is no longer framed: the decoder stops and the connection must be closed.
#include <cstdint>
#include <string>
#include <string_view>

namespace netframe {

inline constexpr uint32_t kMaxFrameLength = 1u << 20;  // 1 MiB
inline constexpr size_t kHeaderSize = 6;

// Appends a frame header for a body of `body_size` bytes.
void AppendHeader(std::string& out, uint16_t type, size_t body_size);
// Writes the length of the frame that starts at `frame_start` and runs to the end of `out`,
// for bodies encoded in place after a placeholder header.
void PatchLength(std::string& out, size_t frame_start);

class FrameDecoder {
 public:
  enum class Result { kNeedMore, kFrame, kError };

  void Append(const char* data, size_t n);
  void Append(std::string_view bytes) { Append(bytes.data(), bytes.size()); }
  // The next complete frame. `body` stays valid until the next Append, Next or Reset.
  // After kError every later call returns kError until Reset.
  Result Next(uint16_t& type, std::string_view& body);
  const std::string& error() const { return error_; }
  size_t buffered() const { return buf_.size() - pos_; }
  void Reset();

 private:
  std::string buf_;
  size_t pos_ = 0;
  std::string error_;
};

}  // namespace netframe
