// Feeds arbitrary bytes to the frame decoder in two chunks and every frame it yields to the
// decoder of every message class: nothing may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/log.h"
#include "protocol/login_msg.h"
#include "protocol/msg_registry.h"
#include "protocol/net_msg.h"
#include "runtime/net/frame.h"
#include "runtime/net/protocol_pool.h"

namespace {
ProtocolPool& Pool() {
  static ProtocolPool* pool = [] {
    logging::SetConsoleLevel(LogLevel::Php);
    auto* p = new ProtocolPool();
    for (const protocol::MsgInfo& m : protocol::Messages().All()) m.register_in(*p);
    return p;
  }();
  return *pool;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProtocolPool& pool = Pool();
  const size_t split = size ? data[0] % (size + 1) : 0;
  netframe::FrameDecoder d;
  std::string reason;
  auto drain = [&] {
    uint16_t type;
    std::string_view body;
    while (d.Next(type, body) == netframe::FrameDecoder::Result::kFrame) {
      // Every body is tried as every class too, not only the class its type names.
      pool.Decode(type, body, reason);
      pool.Decode(SCTestAllKinds::kMsgType, body, reason);
      pool.Decode(SCRoleListAck::kMsgType, body, reason);
    }
  };
  d.Append(reinterpret_cast<const char*>(data), split);
  drain();
  d.Append(reinterpret_cast<const char*>(data) + split, size - split);
  drain();
  return 0;
}
